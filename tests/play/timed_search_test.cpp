/*
 * Plays the part of the second case that runs against the clock. Each test starts at the beginning
 * of the search and reads the time from the display or from the timer itself. Together they cover
 * when the clock stands still, what running out costs, how giving up or taking back a reply leaves
 * the game, and which reply ends the search. The waits are in game time, and the limit is two
 * minutes.
 */
#include "play/players/detective.h"

#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"
#include "platform/graphics/text/sprite_text.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/screen_extent.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook::test {
namespace {

class TimedSearch : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachSearch();
    }

    static Handle<platform::SpriteText> display() { return findComponent<platform::SpriteText>("time_left"); }

    /// As the display has it.
    static int secondsLeft() {
        // Parsing stops at the colon, so "1:49" gives 1 * 60 + 49 = 109. The display has to be
        // there and show minutes and seconds.
        const std::string& text = display()->text();
        return std::stoi(text) * 60 + std::stoi(text.substr(text.find(':') + 1));
    }

    void runOutOfTime() {
        // The limit of 125 seconds leaves a little room beyond the two minutes of a full search.
        player.waitUntil("the time is up", [] { return MainSetting::getTimer()->isFinish(); }, 125);
        player.readUntil("the search is offered again", [&] { return player.reads("Try the search again?"); });
    }
};

TEST_F(TimedSearch, TheClockRunsOnlyWhileThePlayerCanSearch) {
    EXPECT_FALSE(player.sees("question_icon"));
    player.wait(10.5);
    // After 10.5 seconds 109.5 are left, and the display rounds down.
    EXPECT_TRUE(player.reads("1:49"));
    player.shot("search_landing");

    player.tap("menu_tab");
    player.wait(20);
    EXPECT_FALSE(player.canTap("menu_question_icon"));
    player.tap("menu_info_icon");
    player.tap("hint");
    EXPECT_THAT(player.readPage(), testing::HasSubstr("near a fire"));
    player.wait(20);
    player.tap("back_to_case");
    player.readUntilFreeInSpot();
    // The 40 seconds spent in the menu and on the hint are not taken off; the tolerance covers the
    // moments around them.
    EXPECT_NEAR(secondsLeft(), 109, 1);

    player.goToBackground(60);
    player.wait(5);
    // Of the last 65 seconds only the 5 in the foreground count.
    EXPECT_NEAR(secondsLeft(), 104, 1);
}

TEST_F(TimedSearch, RunningOutCostsDetectivePowerOnceAndTheRetryStartsAfresh) {
    player.goToPoint("point_gangway");
    player.shot("search_gangway");
    player.collect("obj002_sus_001");
    const platform::Color calm = display()->color();
    player.waitUntil("half a minute is left", [&] { return display()->color() != calm; }, 125);
    // The colour changes as soon as less than 30 seconds are left, which the display already shows
    // as 0:29.
    EXPECT_EQ(secondsLeft(), 29);
    player.shot("search_danger");

    runOutOfTime();
    player.shot("search_time_out");
    // Time spent in front of the question must not cost anything more; the deduction is checked
    // after the retry has begun.
    player.wait(5);
    player.tap("select_window/yes");
    player.readUntil("Two passengers");
    player.readUntilFreeInSpot();
    EXPECT_GE(secondsLeft(), 119);
    EXPECT_EQ(display()->color(), calm);
    EXPECT_EQ(currentMystery()->DetectiveMinus, 2);
    // The retry resets the clock and its colour but keeps the cards found before.
    EXPECT_TRUE(player.owns("card002_sus_001"));
}

/// The parameter is a button that would open something in front of the talk.
class LastMomentOfTheSearch : public TimedSearch, public testing::WithParamInterface<const char*> {};

// Holds the button down until the last frame and lets go in it, so that the tap and the end of the
// time fall together. The talk must win, and the search must be offered again as usual.
TEST_P(LastMomentOfTheSearch, ATapAsTheTimeRunsOutOpensNothing) {
    player.press(player.waitFor(GetParam()));
    // Shifts the clock by half a frame against the frames. The wait below then stops with about
    // half a frame left, so that the time cannot run out before the release.
    engine->frame(frameTime / 2);
    player.waitUntil("half a frame is left", [] { return MainSetting::getTimer()->getTime() < frameTime; }, 125);
    // These two conditions must hold for the tap to land in the right frame; otherwise the rest
    // would test nothing, so they end the test.
    ASSERT_FALSE(MainSetting::getTimer()->isFinish());
    player.release();
    ASSERT_TRUE(MainSetting::getTimer()->isFinish());
    player.waitForPage();
    EXPECT_FALSE(isTabMenuOpen());

    runOutOfTime();
    player.tap("select_window/yes");
    player.readUntil("Two passengers");
    player.readUntilFreeInSpot();
}

INSTANTIATE_TEST_SUITE_P(OnEitherButton, LastMomentOfTheSearch, testing::Values("menu_tab", "filter_card"));

TEST_F(TimedSearch, GivingUpLeavesNoClockRunningInAnotherCase) {
    runOutOfTime();
    player.tap("select_window/no");
    player.reachTitle();
    EXPECT_FALSE(currentMystery());
    player.reachSpot();
    EXPECT_FALSE(player.sees("time_left"));
    player.waitFor("question_icon");
}

TEST_F(TimedSearch, AReplyCanBeTakenBackAtNoCost) {
    // Measured before the reply opens, and checked for being there at all because it is
    // dereferenced below.
    const auto clock = screenExtentOf("count_down");
    ASSERT_TRUE(clock);
    player.tap("reply_button");
    player.readUntilAsked();
    player.wait(0.5);
    player.shot("search_reply");
    // The talk and the question stand in front of a picture of the spot, so only one card button shows.
    EXPECT_FALSE(overlap(*clock, *screenExtentOf("question_window")));
    // The top edge of the screen is at 320, so the button has to be more than 40 above it, out of
    // view.
    EXPECT_GT(findObject("filter_card")->position().y, 320 + 40);
    EXPECT_TRUE(player.sees("card_icon"));
    player.wait(30);
    player.tap("return_icon");
    player.tap("select_window/yes");
    player.readUntilFreeInSpot();
    player.waitFor("menu_tab");
    // The 30 seconds spent over the reply do not count, and neither does the reply itself as an
    // answer.
    EXPECT_GE(secondsLeft(), 118);
    EXPECT_EQ(currentMystery()->AnswerNum, 0);
    player.waitFor("filter_card");
    // Otto steps out of the room while he may be on the stage.
    EXPECT_TRUE(player.sees("otto/picture"));

    player.goToPoint("point_brazier");
    player.collect("obj002_evi_003");
    player.shot("search_after_return");
}

TEST_F(TimedSearch, OnlyTheTubaEndsItAndTheCaseThenResumesInThePantry) {
    player.goToPoint("point_luggage");
    player.shot("search_luggage");
    player.collect("obj002_sus_002");
    player.replyWith("card002_sus_002");
    // This card does not end the search; the one from the brazier does.
    EXPECT_TRUE(MainStateMng::isSearchCriminalMode());
    player.waitFor("menu_tab");

    player.goToPoint("point_brazier");
    player.shot("search_brazier");
    player.collect("obj002_evi_003");
    player.replyWith("card002_evi_003");
    player.shot("pantry");
    // The card is owned although this test never collects obj002_sus_001.
    EXPECT_TRUE(player.owns("card002_sus_001"));

    player.killAndRestart();
    player.continueCase(1);
    player.readUntilFreeInSpot();
    // The search is over in the save too, so loading the case must not bring the clock back.
    EXPECT_FALSE(player.sees("time_left"));
    player.goToPoint("point_stool");
    player.shot("pantry_stool");
    player.collectAllEvidence();
    player.shot("pantry_shelf");
    EXPECT_TRUE(player.owns("card002_evi_005"));
    EXPECT_TRUE(player.reads("Answer the questions on the board."));
    player.waitFor("filter_card");
    player.waitFor("question_icon");
}

} // namespace
} // namespace casebook::test
