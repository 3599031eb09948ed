/*
 * Checks what a catalogue entry and a save slot's panel show for the progress in the store. The
 * entry tests write progress words for slot 0, load a small scene with one entry and compare its
 * state, markers and texts. The panel test looks at play time, date, clear count and completion
 * icons. Progress has to be stored before the scene is loaded, because visit() starts the entry at
 * once.
 */
#include "save_fixture.h"

#include "frame/events/event_player.h"
#include "platform/controls/button.h"
#include "platform/graphics/text/sprite_text.h"
#include "save/catalogue/mystery_setting.h"

namespace casebook::test {
namespace {

using platform::store;

// Bits of a progress word.
constexpr int clear = 0x01, newClear = 0x02, appear = 0x04, playing = 0x08, played = 0x10, unlocked = 0x40;
// The rank that an entry shows sits in bits 8 to 10. C is 1 and gives 0x100, which lights
// clear_rank0; AA is 4 and gives 0x400, which lights clear_rank3.
constexpr int shownRank(eRank rank) {
    return int(rank) << 8;
}

class Catalogue : public SaveTest {
protected:
    // The key ends in slot 000, so mystery 11 is stored under MDE011000. The mediator's records
    // mirror the store, so they are created again after this direct write.
    void storeProgress(int id, int word) {
        store().setInt(format("MDE{:03}000", id), word);
        mediator().allRecreateEnvData();
    }

    // The number in the entry's name is the mystery ID plus one, so ID 11 becomes entry012. The
    // fields are pasted into the entry's mapping and may be empty.
    Handle<MysterySetting> visit(int id, std::string_view fields) {
        loadScene(format(R"(
- MessageResource:
- name: texts
  MessageResourceSetter:
    IsAutoSet: false
    MessageArray: {{MsgID: [2012, 1012, 6012, 3232, 3021], MsgString: [Title, File, Time, Client, Caption]}}
- name: entry{:03}
  MysterySetting: {{Resource: texts, {}}}
  children: [{{name: new_case}}, {{name: situation3}}, {{name: situation2}}, {{name: lock}}, {{name: clear_rank0}},
             {{name: clear_rank3}}, {{name: title, SpriteText: }}, {{name: file, SpriteText: }},
             {{name: number03, SpriteText: }}, {{name: client_name, SpriteText: }},
             {{name: box, children: [{{name: client, SpriteText: }}]}}]
)",
                         id + 1, fields));
        runFrames();
        const auto entry = findComponent<MysterySetting>();
        run(entry->onStart());
        runFrames();
        return entry;
    }

    // Each scene from visit() holds all six markers, so one counts as shown when findObject()
    // still finds it. The expected strings must follow the order of this list.
    static std::string shownMarkers() {
        std::string shown;
        for (const auto name : {"new_case", "situation3", "situation2", "lock", "clear_rank0", "clear_rank3"}) {
            shown += findObject(name) ? format("{}{}", shown.empty() ? "" : " ", name) : "";
        }
        return shown;
    }

    static std::string textOf(std::string_view name) { return findComponent<platform::SpriteText>(name)->text(); }
};

TEST_F(Catalogue, ACaseAppearsAndUnlocksByItsTermsAndIsNewsOnlyOnce) {
    // Case 0 is free, 11 is a pack's, 3 is the prerequisite and 50 has no record.
    const struct {
        std::string_view why;
        int id;
        std::string_view terms;
        int wordOfCase3;
        int before, after;
        bool isListed, isLocked, isNews;
    } cases[] = {
        {"no terms", 0, "[]", 0, 0, appear, true, false, true},
        {"terms unmet", 0, "[3]", 0, 0, 0, false, false, false},
        {"terms met", 0, "[3]", clear, 0, appear, true, false, true},
        {"a term without a record", 0, "[3, 50]", clear, 0, 0, false, false, false},
        {"a free case is never locked", 0, "[3]", 0, appear, appear, true, false, false},
        {"a pack's case is locked", 11, "[3]", playing, appear, appear, true, true, false},
        {"a pack's case unlocks", 11, "[3]", clear, appear, appear | unlocked, true, false, true},
        {"no record", 50, "[]", 0, 0, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        storeProgress(3, c.wordOfCase3);
        storeProgress(c.id, c.before);
        // The first visit stores what it finds, so the second has no news, while the word must be
        // the same after both. Case 11 with its term met goes from 0x04 to 0x44 and is news once.
        for (const bool isFirstVisit : {true, false}) {
            const auto entry = visit(c.id, format("TermsClearMysters: {}", c.terms));
            EXPECT_EQ(entry->isAppear(), c.isListed);
            EXPECT_EQ(entry->isLock(), c.isLocked);
            EXPECT_EQ(entry->isNewAppear(), c.isNews && isFirstVisit);
            EXPECT_EQ(store().getInt(format("MDE{:03}000", c.id)), c.after);
        }
    }
}

// Case 3 is not clear here, so a term on it leaves case 11 locked. A rank needs the clear bit to
// show, and the new-clear bit holds back both the clear marker and the rank.
TEST_F(Catalogue, TheMarkersFollowTheProgressWord) {
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {0, "", "new_case"},
        {appear, "TermsClearMysters: [3]", "new_case lock"},
        {played, "", ""},
        {played | playing, "", "situation3"},
        {clear, "", "situation2"},
        {clear | shownRank(eRank::C), "", "situation2 clear_rank0"},
        {clear | playing | shownRank(eRank::AA), "", "situation3 situation2 clear_rank3"},
        {clear | shownRank(eRank::AA), "IsShowRank: false", "situation2"},
        {clear | newClear | shownRank(eRank::AA), "", ""},
        {played | shownRank(eRank::AA), "", ""},
    };
    for (const auto& [word, fields, markers] : cases) {
        storeProgress(11, word);
        visit(11, fields);
        EXPECT_EQ(shownMarkers(), markers) << "word " << word;
    }
}

TEST_F(Catalogue, AnEntryTakesItsCaseAndItsTextsFromItsName) {
    EXPECT_EQ(visit(11, "")->getMysteryID(), 11);
    EXPECT_THAT(
        (std::array{textOf("title"), textOf("file"), textOf("number03"), textOf("client_name"), textOf("client")}),
        testing::ElementsAre("Title", "File", "Time", "Client", "Caption"));
    // A name without a three-digit number is an error of the scene; no ID is assumed for it.
    EXPECT_THAT(errorOfScene("- {name: case_1, MysterySetting: }"), testing::HasSubstr("three digits"));
}

TEST_F(Catalogue, ASlotsPanelCapsItsPlayTimeAndLightsCompleteSets) {
    using platform::ControlState;
    mediator().saveSlotUseFlg(0);
    currentGame().saveDate();
    storeProgress(3, clear);
    storeProgress(11, clear);
    loadScene(R"(
- MessageResource:
- MessageResourceSetter: {MessageArray: {MsgID: [7207], MsgString: [h]}}
- name: panel
  SaveSlotSetting:
  children: [{name: date, SpriteText: }, {name: time, SpriteText: }, {name: play_time, SpriteText: },
             {name: clear_count, SpriteText: }, {name: complete_icon00, Button: {Size: 1}}, {name: complete_icon01, Button: {Size: 1}},
             {name: complete_icon02, Button: {Size: 1}}, {name: complete_icon03, Button: {Size: 1}}]
)");
    runFrames();
    const auto panel = findObject("panel");
    for (const auto& [hours, shown] : {std::pair{7, "007h03"}, {999, "999h03"}, {1000, "999h59"}}) {
        currentGame().getPlayTime().dbgForceSave(0, hours, 3, 0);
        // The panel takes its values when it becomes active, hence the switch off and on. From
        // 1000 hours it shows 999h59 whatever the minutes are.
        panel->setActive(false);
        panel->setActive(true);
        EXPECT_EQ(textOf("play_time"), format("[#000000]{}", shown));
    }
    EXPECT_EQ(textOf("date"), "[#000000]2031/03/04");
    EXPECT_EQ(textOf("time"), "[#000000]09h05");
    EXPECT_EQ(textOf("clear_count"), "[#000000]02");

    std::vector<ControlState> icons;
    for (const auto& icon : panel->getAllInTree<platform::Button>()) {
        icons.push_back(icon->state());
    }
    // Mysteries 3 and 11 are clear, so the set of both is complete and the set of 3 and 0 is not.
    // The empty third set counts as complete. The fourth icon has no set, so it stays Normal and
    // is reported.
    EXPECT_THAT(icons, testing::ElementsAre(ControlState::Active, ControlState::Disabled, ControlState::Active,
                                            ControlState::Normal));
    EXPECT_THAT(takeReports(platform::Severity::Warning),
                testing::Contains("Invalid Value Number !! [complete_icon03]"));
}

} // namespace
} // namespace casebook::test
