/*
 * Tests the viewer that plays single events of a case from the debug menu. `openEntries` writes a
 * small case and a directory with the test's entries, starts the game and walks through the menu
 * to their page. A test then presses an entry, waits for the end of the play and looks at what is
 * left: marks, save data, main state, and whether the title is back.
 */
#include "debug/debug_fixture.h"
#include "debug/viewer/debug_event_viewer.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::ElementsAre;

class Viewer : public DebugFixture {
protected:
    /// Opens the page of these entries.
    void openEntries(std::string_view entries) {
        writeCase();
        // "arrival" is the scene's own start list, and "tour" ends with a change of state. By
        // these two the tests can tell what the viewer has put its own play in place of.
        writeScene("main_spot_top_GBR", R"(
- name: main_spot
  MainSpotScene: {IsFadeIn: false, SceneType: Spot, AutoEvents: [{name: arrival, Mark: {Seconds: 1}}]}
  children:
    - name: KVO_SpotMainMenu
    - {name: bell, Mark: {}}
    - name: tour
      EventAutoPlay: {AutoEvents: [bell, {MainStateChange: {NextState: main_question}}]}
)");
        writeMenu("[{DebugMenuTop: {}, children: [{DebugMenuViewerRoot: {}}]}]");
        start(format(R"(
- MysteryIDConverter: {{}}
- DebugEventViewer: {{EventViewItem: .}}
  DebugEventViewItem:
    RootDirectoryInfo:
      Mysterys: [{{Name: Bird, FileNo: 5, Categorys: [{{Name: Empty}}, {{Name: Tried, Events: [{}]}}]}}]
)",
                     entries));
        openMenu();
        // Each page appears after the press on the one before, from the root to the case to its
        // category.
        for (const char* page : {"EventViewer", "Bird", "Tried"}) {
            press(page);
        }
    }

    void waitForTheEnd() {
        // Being idle is not enough, as the game can be idle before the play has begun.
        player.waitUntil("the play has ended", [] { return !DebugEventViewer::IsPlayEventViewer(); });
        waitUntilIdle();
    }
};

TEST_F(Viewer, FakesTheProgressInTheFirstSlotAndPlaysTheEventInPlaceOfTheStartList) {
    openEntries("{Name: Ring, Scene: Spot, EventName: main_spot/bell, FlagIDs: [7], GlobalFlagIDs: [40]}");
    // A slot other than the first, so that the 0 below must come from the viewer.
    SaveDataMediator::Instance()->setSelectSaveSlot(2);
    press("Ring");
    waitForTheEnd();
    // No "arrival" here: the entry's event has replaced the start list.
    EXPECT_THAT(takeMarks(), ElementsAre("bell"));
    EXPECT_EQ(SaveDataMediator::Instance()->getSelectSaveSlot(), 0);
    EXPECT_EQ(MainStateMng::getState(), eMainState::Spot);
    EXPECT_TRUE(currentMystery()->isFlagOn(7));
    EXPECT_TRUE(currentGame().getGlobalFlag().isFlagOn(40));
}

TEST_F(Viewer, ComesBackToTheScrolledPageInPlaceOfAStateChange) {
    std::string entries;
    // Twenty entries, so that the list has to be scrolled to reach "Tour S". The comma after the
    // last is allowed in a YAML flow list.
    for (char letter = 'A'; letter <= 'T'; ++letter) {
        entries += format("{{Name: Tour {}, Scene: Spot, EventName: main_spot/tour, IsAutoReturn: true}},", letter);
    }
    openEntries(entries);
    player.drag(Target::widget("Tour K"), {0, 500});
    const Vec2 place = player.waitFor(Target::widget("Tour S"));
    press("Tour S");
    waitForTheEnd();
    EXPECT_TRUE(exists("title"));
    // The tour would lead to the question state, but the return to the title has taken the place
    // of that change.
    EXPECT_EQ(MainStateMng::getState(), eMainState::Spot);
    EXPECT_EQ(player.waitFor(Target::widget("Tour S")), place);
}

TEST_F(Viewer, IsNotEndedByWhatWasRunningWhenTheEntryWasChosen) {
    // Without an event name, `IsAutoEvent` leaves the scene's own start list to play.
    openEntries("{Name: Arrive, Scene: Spot, IsAutoEvent: true, IsAutoReturn: true}");
    // This runs for 2 seconds and so is still busy when the entry is chosen. If its end were taken
    // for the end of the play, "arrival" would be missing from the marks.
    add("- {name: chatter, Mark: {Seconds: 2}}");
    beginCommands("chatter");
    press("Arrive");
    waitForTheEnd();
    EXPECT_THAT(takeMarks(), ElementsAre("chatter", "arrival"));
    EXPECT_TRUE(exists("title"));
}

TEST_F(Viewer, WarnsOfFaultyEntries) {
    // Name and category run together in the key, so "ev1" with 2 and "ev" with 12 both give
    // "ev120". The second entry gets the warning, and the first keeps the key.
    openEntries("{Name: ev1, Category: 2, Scene: Spot, EventName: main_spot/gong}, {Name: ev, Category: 12}");
    EXPECT_THAT(takeReports(Severity::Warning), Contains(testing::EndsWith(" : ev")));
    EXPECT_EQ(DebugEventViewer::getEventInfo("ev120")->Name, "ev1");
    // The scene has no "gong": the play must warn and end instead of waiting for it.
    press("ev1");
    player.wait(3);
    EXPECT_THAT(takeReports(Severity::Warning), Contains("Event Event Object NULL : gong"));
    EXPECT_TRUE(isIdle());
}

TEST_F(Viewer, InsertsCasesInTheOrderOfTheirFiles) {
    openEntries("");
    // The case written by `openEntries` already has file 5, so inserting another 5 adds nothing
    // and four files remain.
    for (const int file : {9, 2, 5, 7}) {
        DebugEventViewer::insertMystery({.FileNo = file});
    }
    std::vector<int> files;
    for (const DirectoryMystery& mystery : DebugEventViewer::getRootDirectory()->Mysterys) {
        files.push_back(mystery.FileNo);
    }
    EXPECT_THAT(files, ElementsAre(2, 5, 7, 9));
}

} // namespace
} // namespace casebook::test
