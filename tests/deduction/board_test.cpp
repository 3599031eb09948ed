/*
 * Sets up a board of three questions and checks how it follows the flags of the case. TermsChecker
 * reads the flags and says what may appear, be solved or rise a level; the update command applies
 * that to the nodes and to the save records, with sounds and clips. Most tests set flags, run the
 * update and then look at texts, sounds or records. Starting the case again shows what the records
 * alone bring back.
 */
#include "deduction/board/question_setting.h"
#include "deduction/board/terms_checker.h"
#include "platform/graphics/renderer.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto criminal = "inf001_ques_000";
constexpr auto twoLevels = "inf001_ques_101";
constexpr auto oneLevel = "inf001_ques_103";

class Board : public GameFixture {
protected:
    Board() {
        for (const auto& [id, name] :
             {std::pair{"SE_019_", "solved"}, {"SE_080_", "leave"}, {"SE_081_", "appear"}, {"SE_084_", "revealed"}}) {
            addEffect(id, name);
        }
        addToScene(residentScene, "- MessageResource: {}");
        writeCase();
        writeScene("m001_save_data_GBR",
                   "- SaveMysteryDataSetter: {QuestionDatas: [inf001_ques_000, inf001_ques_101, inf001_ques_103]}");
        // Each entry of TermsParam serves one level, so the first question to be asked twice has
        // two. "not 9" demands that flag 9 is off. Question 000 gives no terms for appearing, and
        // the last entry gives none at all, which tests that empty terms count as fulfilled.
        addToScene("m001_setting_GBR", R"(
- MessageResourceSetter:
    MessageArray:
      MsgID: [102100101, 102100111, 102100201, 102100211, 102100103, 102100113]
      MsgString: [When?, Not then, When else?, Later, Where?, There]
- name: main001_terms_checker
  TermsChecker:
    Questions:
      - {Name: inf001_ques_000, TermsParam: [{UnLock: [3, 4]}]}
      - {Name: inf001_ques_101, TermsAppear: [1, not 9], TermsParam: [{UnLock: [2], LevelUp: [2]}, {UnLock: [3]}]}
      - {Name: inf001_ques_103, TermsAppear: [5], TermsParam: [{UnLock: [4]}]}
      - {Name: unconditional, TermsParam: [{}]}
)");
        // The row parameter becomes part of the clip names, so the two nodes have differently
        // named in and out clips. The answer text sits under clear_null, apart from the question
        // text.
        writeContent("templates/question.yaml", R"(
params: {row: }
QuestionSetting: {}
children:
  - name: mystery
    ClipPlayer: {Clips: {"${row}_tag_in": {fade: {0: 0, 0.5: 1}}, "${row}_tag_out": {fade: {0: 1, 0.5: 0}}}}
    children:
      - {name: mystery_text, SpriteText: {}}
      - {name: clear_null, children: [{name: clear_text, SpriteText: {}}]}
)");
        // The two faces of the criminal are switched-off sprites that differ in colour, red for
        // known and black for unknown, so a test can tell which one is worn. The mask's clip lasts
        // 2 seconds, which leaves time to look while it runs.
        writeScene("m001_question_GBR", R"(
- MainStartSetting: {SceneType: Question}
  children:
    - {name: update, EventQuestionUpdate: {QuestionObjs: [inf001_ques_000, inf001_ques_101, inf001_ques_103]}}
    - {use: question, with: {row: upper}, name: inf001_ques_101}
    - {use: question, with: {row: lower}, name: inf001_ques_103}
    - name: inf001_ques_000
      QuestionSetting: {}
      children:
        - {name: touch_icon}
        - name: mystery
          Sprite: {Size: 50}
          children:
            - {name: unknown_icon_mask, ClipPlayer: {PlayOnActivation: true, Clips: {unknown_icon_mask: {x: {0: 0, 2: 1}}}}}
            - {name: mat_known, Sprite: {Color: "#ff0000", Enabled: false}}
            - {name: mat_unknown, Sprite: {Color: "#000000", Enabled: false}}
)");
        startCase();
        playNew("MainStateChange: {NextState: main_question}");
    }

    // Replaces the whole state: flags 1 to 9 that are not listed are switched off. A number
    // outside that range would have no effect.
    static void setFlags(const std::vector<int>& flags) {
        for (int id = 1; id < 10; ++id) {
            currentMystery()->setFlag(id, std::ranges::count(flags, id) > 0);
        }
    }

    /// Gives the sounds of the update.
    std::vector<std::string> updateWith(const std::vector<int>& flags) {
        setFlags(flags);
        // Sounds from before the update are dropped, so the result holds just its own.
        player.takeSounds();
        playCommands("update");
        return player.takeSounds();
    }

    // Only the known face has a red part of 1; the unknown one is black.
    bool showsTheCriminal() { return object(criminal)->child("mystery")->get<platform::Renderer>()->color().r == 1; }
};

TEST_F(Board, TermsFollowTheFlags) {
    struct Row {
        const char* name;
        int level;
        std::vector<int> flags;
        bool appears, clears, levelsUp;
    };
    // Being solved does not depend on having appeared, as flag 2 alone shows. A level asks for its
    // own terms: at level 1 flag 2 no longer suffices and 3 is needed. Level 2 lies past the last
    // entry and gives neither solving nor rising. A name without an entry gets false throughout,
    // unlike one whose entry is empty.
    const Row rows[] = {
        {twoLevels, 0, {}, false, false, false},         {twoLevels, 0, {1}, true, false, false},
        {twoLevels, 0, {1, 9}, false, false, false},     {twoLevels, 0, {2}, false, true, true},
        {twoLevels, 1, {2}, false, false, false},        {twoLevels, 1, {2, 3}, false, true, false},
        {twoLevels, 2, {1, 2, 3}, true, false, false},   {criminal, 0, {3}, true, false, false},
        {criminal, 0, {3, 4}, true, true, false},        {"unconditional", 0, {}, true, true, false},
        {"unlisted", 0, {1, 2, 3}, false, false, false},
    };
    const auto terms = TermsChecker::find();
    for (const Row& row : rows) {
        SCOPED_TRACE(format("{} at level {} with {}", row.name, row.level, testing::PrintToString(row.flags)));
        setFlags(row.flags);
        EXPECT_EQ(terms->isAppearQuestion(row.name), row.appears);
        EXPECT_EQ(terms->isUnLockQuestion(row.name, row.level), row.clears);
        EXPECT_EQ(terms->isLvUpQuestion(row.name, row.level), row.levelsUp);
    }
}

TEST_F(Board, DebugSettersFulfilTheTermsOfBothLevels) {
    // Flag 9 keeps the two-level question from appearing, so the debug setter must also switch off
    // flags that the terms forbid, not merely switch on the wanted ones.
    setFlags({9});
    const auto terms = TermsChecker::find();
    terms->debugAllApearQuestion();
    terms->debugUnLockQuestion(twoLevels);
    EXPECT_TRUE(terms->isAppearQuestion(twoLevels) && terms->isAppearQuestion(oneLevel));
    EXPECT_TRUE(terms->isUnLockQuestion(twoLevels, 0) && terms->isUnLockQuestion(twoLevels, 1));
    // Unlocking is limited to the named question. Flag 4, which this one needs, stays off.
    EXPECT_FALSE(terms->isUnLockQuestion(oneLevel, 0));
}

TEST_F(Board, ANodeAppearsClearsAndComesBackWithItsNextQuestion) {
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_THAT(updateWith({1}), ElementsAre("appear"));
    EXPECT_THAT(player.texts(), ElementsAre("When?"));
    // A node that has appeared stays on the board when its terms no longer hold.
    EXPECT_THAT(updateWith({}), IsEmpty());
    EXPECT_THAT(player.texts(), ElementsAre("When?"));

    setFlags({1, 2});
    // The update is left running, because the answer "Not then" is on screen only until the next
    // question takes its place.
    beginCommands("update");
    player.waitForText("Not then");
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), ElementsAre("solved", "leave", "appear"));
    EXPECT_THAT(player.texts(), ElementsAre("When else?"));

    // One that appears already answered shows its answer at once.
    EXPECT_THAT(updateWith({1, 2, 4, 5}), ElementsAre("solved", "appear"));
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("When else?", "Where?", "There"));

    // A fresh start must rebuild the same board from the records, without another update.
    startCase();
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("When else?", "Where?", "There"));
}

TEST_F(Board, TheCriminalIsRevealedBehindTheMaskDuringTheSameVisit) {
    // The criminal needs no flags to appear, so this puts it on the board with its unknown face
    // before the reveal.
    updateWith({});
    EXPECT_FALSE(showsTheCriminal());

    setFlags({3, 4});
    beginCommands("update");
    player.waitUntil("the face changes", [this] { return showsTheCriminal(); });
    // One second after the change of face the reveal is still going on, and the icon must stay
    // hidden until it ends.
    player.wait(1);
    EXPECT_FALSE(object("touch_icon")->isActive());
    waitUntilIdle();
    EXPECT_TRUE(object("touch_icon")->isActive());
    EXPECT_FALSE(object("unknown_icon_mask")->isActive());

    // On a new start the known face is there at once, with no reveal to wait for.
    startCase();
    EXPECT_TRUE(showsTheCriminal());
    EXPECT_TRUE(object("touch_icon")->isActive());
}

TEST_F(Board, TheRefreshOfTheRecordsGoesBothWays) {
    updateWith({4, 5});
    // Flag 2 raises the two-level question to level 1, where flag 3 solves it at once. Flags 4 and
    // 5 are now off, so the other question loses both its appearance and its solution.
    setFlags({1, 2, 3});
    add("- {name: refresh, QuestionSaveDataUpdate: {}}");

    const auto raised = currentMystery()->getQuestionData(twoLevels);
    EXPECT_TRUE(raised->IsAppear && !raised->IsLock);
    EXPECT_EQ(raised->Level, 1);
    const auto withdrawn = currentMystery()->getQuestionData(oneLevel);
    EXPECT_TRUE(!withdrawn->IsAppear && withdrawn->IsLock);
    // The refresh touches the records alone: the node on the board still counts as shown although
    // its record says otherwise. The refreshing object then removes itself.
    EXPECT_TRUE(component<QuestionSetting>(oneLevel)->isAppear());
    EXPECT_FALSE(exists("refresh"));
}

} // namespace
} // namespace casebook::test
