/*
 * Plays a run of the game with simulated keys and taps, and reads off the screen whether the debug
 * menu is there. The tests cover how the menu opens and closes, what it keeps while the scene
 * changes, and a shipped game in which the same key and taps must do nothing. The corner positions
 * are shared, so the last test tries the gesture that the first one proves to work.
 */
#include "play/players/developer.h"

namespace casebook::test {
namespace {

using platform::Key;
using platform::Severity;
using platform::Vec2;
using testing::IsEmpty;

constexpr Vec2 topLeft{40, 600};
constexpr Vec2 topRight{940, 600};

class DebugMenuInGame : public DebugGameTest {};

TEST_F(DebugMenuInGame, OpensAndClosesByTheMenuKeyAndByTwoCornerTapsInARow) {
    player.reachTitle();
    EXPECT_TRUE(player.reads("Debug Menu"));
    for (const bool opens : {true, false}) {
        player.pressKey(Key::Menu);
        player.waitFrames(2);
        EXPECT_EQ(player.seesMenu(), opens);
    }

    // Each flag is the state after its row, and that state carries over into the next, so the
    // order of the rows matters. The fourth row opens the menu, the fifth leaves it open because a
    // lone right tap completes nothing, and the sixth closes it.
    const std::vector<std::pair<std::vector<Vec2>, bool>> sequences{
        {{topRight}, false},
        {{topLeft, {480, 630}, topRight}, false},
        {{{100, 600}, topRight}, false},
        {{topLeft, topLeft, topRight}, true},
        {{topRight}, true},
        {{topLeft, topRight}, false},
    };
    for (const auto& [taps, isOpenAfterwards] : sequences) {
        for (const Vec2 pixel : taps) {
            player.tapAt(pixel);
        }
        player.waitFrames(2);
        EXPECT_EQ(player.seesMenu(), isOpenAfterwards) << taps.size() << " taps";
    }
}

TEST_F(DebugMenuInGame, StaysOpenAcrossASceneChangeAndForgetsAllWhenClosed) {
    player.waitForText("Debug Menu");
    player.openPage({"Sample"});
    player.pressRightOf("123456789012345678900 : 0");
    player.pressRow("Repeat");
    // The logo belongs to another scene, so the count of 1 read next has outlived the change.
    player.waitUntil("the logo shows", [] { return bool(Target("logo").objects().size()); });
    EXPECT_TRUE(player.reads("123456789012345678900 : 1"));
    player.shot("debug_menu");
    player.resizeWindow({480, 320});
    player.waitFrames(2);
    player.shot("debug_menu_small");

    player.closeMenu();
    player.openMenu();
    // A "Return" row would mean that a sub-page is still open.
    EXPECT_FALSE(player.reads("Return"));
    EXPECT_FALSE(player.reads("Repeated"));
    player.pressRow("Sample");
    player.waitForText("123456789012345678900 : 0");
}

class ReleaseBuild : public BasicPlayTest<Developer> {};

TEST_F(ReleaseBuild, HasNoDebugMenuAndLogsNothing) {
    playShippedGame();
    player.startCase(0);
    player.readPage();
    player.pressKey(Key::Menu);
    player.tapAt(topLeft);
    player.tapAt(topRight);
    player.waitFrames(2);
    EXPECT_FALSE(player.seesMenu());
    EXPECT_FALSE(player.reads("Debug Menu"));
    for (const Severity severity : {Severity::Info, Severity::Warning, Severity::Error}) {
        EXPECT_THAT(takeReports(severity), IsEmpty());
    }
}

} // namespace
} // namespace casebook::test
