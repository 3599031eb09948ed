/*
 * Starts entries of the debug menu's event viewer and follows them to where they lead. Some play a
 * talk and return to the menu by themselves; others leave a case that can be played on with the
 * entry's flags and cards. The tests wait for the old scene to go before they look at the new one,
 * and use the game's reports to see which talks started and whether errors came up.
 */
#include "debug/viewer/debug_event_viewer.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/gui/gui.h"
#include "play/players/developer.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::ElementsAre;
using testing::IsEmpty;

class EventViewer : public DebugGameTest {
protected:
    /// Until the entry's scene has been revealed.
    void choose(const std::string& mystery, const std::string& category, const std::string& entry) {
        player.openPage({"EventViewer", mystery, category});
        player.pressRow(entry);
        // The title has to go first. The screen can be clear before the change of scene begins,
        // and the next wait alone could then pass too early.
        player.waitUntil("the title has gone", [] { return !findObject("title"); });
        player.waitUntil("the screen is revealed", [] { return Fade::isClear() && !findObject("Nowloading"); });
    }

    void readUntilBackInMenu() {
        player.readUntil("the debug menu is back", [this] { return player.seesMenu(); });
        // Reading stops at the first sight of the menu; its page may take longer, so a row of it
        // is awaited too.
        player.waitFor(Target::widget("Return"));
        EXPECT_TRUE(findObject("title"));
        EXPECT_FALSE(DebugEventViewer::IsPlayEventViewer());
    }

    static std::vector<std::string> highlightedRows() {
        std::vector<std::string> rows;
        for (const auto& widget : platform::Gui::widgets()) {
            // Highlighted rows are told apart by the red part of their background alone.
            if (widget.style.Background.r > 0.5f) {
                rows.push_back(widget.text);
            }
        }
        return rows;
    }
};

TEST_F(EventViewer, PlaysOneTalkAloneAndReturnsToItsPage) {
    player.reachTitle();
    choose("Case 1", "Watch", "Vane is named");
    player.waitForPage();
    EXPECT_THAT(takeReports(Severity::Info), testing::Contains("Start TalkEvent ev001_accuse_right"));
    readUntilBackInMenu();
    // The reports were emptied by the check above, so any start found here would be a second talk
    // following the chosen one.
    EXPECT_THAT(takeReports(Severity::Info), testing::Not(testing::Contains(testing::StartsWith("Start TalkEvent"))));
    EXPECT_THAT(highlightedRows(), ElementsAre("Vane is named"));
    player.wait(1);
    player.shot("event_viewer");

    // Only "Return" forgets the page.
    player.closeMenu();
    player.openMenu();
    player.waitFor(Target::widget("Vane is named"));
    // An empty path leads out of the page, after which opening the menu again must not bring it
    // back.
    player.openPage({});
    player.closeMenu();
    player.openMenu();
    // Gives the menu a few frames in which it could wrongly return to the page.
    player.waitFrames(5);
    EXPECT_FALSE(player.reads("Return"));
}

TEST_F(EventViewer, PlaysAStartListToItsEndAndTurnsItsWayOnIntoTheWayBack) {
    player.reachTitle();
    for (const char* entry : {"Whole prologue", "Epilogue"}) {
        choose("Case 1", "Watch", entry);
        player.readPage();
        // The first page has been read and put away, so this one shows that the list goes on.
        player.waitForPage();
        EXPECT_TRUE(Fade::isClear()) << entry;
        readUntilBackInMenu();
        EXPECT_EQ(MainStateMng::getState(), eMainState::Prolougue) << entry;
    }
    EXPECT_THAT(takeReports(Severity::Error), IsEmpty());
}

TEST_F(EventViewer, LeavesAPlayableCaseWithTheEntrysProgress) {
    player.reachTitle();
    choose("Case 1", "Play on from", "Accusation");
    player.waitUntil("the viewer lets go", [] { return !DebugEventViewer::IsPlayEventViewer(); });
    // The case is left with the progress the entry stands for, here flag 13 and ten owned cards.
    EXPECT_TRUE(currentMystery()->isFlagOn(13));
    EXPECT_EQ(currentMystery()->getOwningCard(), 10);
    player.tap("back_to_spot");
    player.readUntilFreeInSpot();
    EXPECT_FALSE(player.seesMenu());
}

TEST_F(EventViewer, MayBeStartedOverTheOpenTabMenuOrFilter) {
    player.reachSpot();
    // Noted before anything raises the mask. Starting an entry over an open tab or filter must
    // hide the mask and put it back at this depth.
    const float maskDepth = Mask::Instance()->object().depth();
    for (const char* button : {"menu_tab", "filter_card"}) {
        SCOPED_TRACE(button);
        player.tap(button);
        player.wait(1);
        ASSERT_TRUE(Mask::Instance()->isShow());
        const auto spot = findObject("main_spot");
        player.openMenu();
        // It may yet go back to the page of the last entry.
        player.waitFrames(5);
        player.openPage({"EventViewer", "Case 1", "Play on from"});
        player.pressRow("Workshop");
        // Watches the object found before the start. A search by name could find the new spot
        // instead, and the old one would seem never to leave.
        player.waitUntil("the spot has gone", [&] { return !spot; });
        EXPECT_FALSE(Mask::Instance()->isShow());
        EXPECT_EQ(Mask::Instance()->object().depth(), maskDepth);
        // Also prepares the second round, which needs a free spot for its tap on the filter.
        player.readUntilFreeInSpot();
    }
}

TEST_F(EventViewer, StartsEveryEntryWithoutAnError) {
    player.reachTitle();
    // A copy, so the loops do not depend on the viewer's own directory while the game is launched
    // again inside them.
    const DirectoryRoot directory = *DebugEventViewer::getRootDirectory();
    for (const DirectoryMystery& mystery : directory.Mysterys) {
        for (const DirectoryCategory& category : mystery.Categorys) {
            for (const EventInfo& entry : category.Events) {
                SCOPED_TRACE(mystery.Name + ": " + entry.Name);
                EXPECT_EQ(entry.MysteryID, mystery.MysteryID);
                choose(mystery.Name, category.Name, entry.Name);
                if (DebugEventViewer::isMainScene(entry.Scene)) {
                    EXPECT_EQ(MainStateMng::getState(), DebugEventViewer::getMainState(entry.Scene));
                    EXPECT_EQ(SaveDataMediator::Instance()->getCurrentSelectMysteryID(), entry.MysteryID);
                }
                // Entries that return by themselves are caught at their first page, before they
                // can go back to the menu. The others get two seconds to show their scene.
                entry.IsAutoReturn ? void(player.waitForPage()) : player.wait(2);
                player.shot(format("entry_{}", entry.key()));
                EXPECT_THAT(takeReports(Severity::Error), IsEmpty());
                // A new launch for each entry, so that none starts from what the one before has
                // left behind.
                player.restart();
                player.reachTitle();
            }
        }
    }
}

} // namespace
} // namespace casebook::test
