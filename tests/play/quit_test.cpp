/*
 * Checks that the Back key opens a window which holds game time still, that No sets time going
 * again, and that Yes quits.
 */
#include "platform/world/clock.h"
#include "play/players/detective.h"

namespace casebook::test {
namespace {

using Quitting = GameTest;

TEST_F(Quitting, BackKeyStopsGameTimeAndYesQuits) {
    player.reachTitle();
    player.pressKey(platform::Key::Back);
    player.waitForText("Quit the game?");
    player.shot("quit_window");
    EXPECT_FALSE(player.canTap(Target::labelled("Options")));

    const double stoppedAt = platform::frameClock().gameTime();
    player.wait(1);
    // Exact equality is meant: a stopped clock does not advance at all during the second of
    // waiting.
    EXPECT_EQ(platform::frameClock().gameTime(), stoppedAt);

    player.tap("quit_window/no");
    player.wait(1);
    EXPECT_GT(platform::frameClock().gameTime(), stoppedAt);
    EXPECT_FALSE(player.hasQuit());

    player.pressKey(platform::Key::Back);
    player.tap("quit_window/yes");
    EXPECT_TRUE(player.hasQuit());
}

} // namespace
} // namespace casebook::test
