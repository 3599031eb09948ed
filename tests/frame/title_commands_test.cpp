/*
 * Plays a small case with real taps and drags to check the touch wait, the title icon and the way
 * back to the title. The fixture adds a scene whose named objects serve as commands; the tests
 * start them in lists, then read the marks, sounds, time scale and block depth that they leave.
 * The opening fade must have ended first, since the icon ignores taps while a fade colour lies on
 * the screen.
 */
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/title/event_title_button.h"
#include "frame/overlays/fade.h"
#include "frame/sound/common_snd_player.h"
#include "platform/scenes/scene_loader.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/window_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A running case with a title icon, whose menu asks whether to leave.
class InCase : public WindowFixture {
protected:
    void SetUp() override {
        writeCase();
        addToScene("main_top_GBR", music("BGM_014_Spot", "case_tune", 600));
        // The icon opens `menu`, where Yes leads to the title through EventRemoveTitle and No sets
        // the time scale back to 1. `next` just leaves a mark, by which hasGoneOn can tell that
        // `wait` has ended.
        addToScene("m001_setting_GBR", R"(
- {name: original_fade, position: [0, 0, -296], Sprite: {Size: 4096}, OriginalFade: {FadeRender: .}}
- name: TitleButton
  position: [400, 260, -200]
  Button: {Size: 80}
  NamedTweens: {Tweens: {TitleButton_in: {y: 260, Time: 1}, TitleButton_out: {y: 200, Time: 1}}}
  EventTitleButton: {AutoEvent: menu, RadioWindowZ: -220}
- name: menu
  EventAutoPlay:
    AutoEvents:
      - EventSelectWindow:
          MessageID: 1
          YesEvents: [{EventRemoveTitle: {ChangeScene: {EventChangeScene: {NextScene: Title}}}}]
          NoEvents: [{EventChangeTimeScale: {Scale: 1}}]
- {name: talk, EventSetTitleBtnBlockPos: {}}
- {name: wait, EventWaitTouch: {TouchSE: SE_004_Return}}
- {name: next, Mark: {}}
)");
        startCase();
        player.waitUntil("the case has faded in", [] { return !Fade::isUpdate(); });
    }

    void beginTapWait() { beginList({"talk", "wait", "next"}); }
    bool hasGoneOn() {
        player.waitFrames(3);
        return !takeMarks().empty();
    }
};

using TapWait = InCase;

TEST_F(TapWait, TellsATapFromADrag) {
    // A finger may stray by 8 and still tap, while 9 makes a drag. The drag leaves the wait
    // running, so the same wait can take the second try.
    beginTapWait();
    player.dragFrom({100, 100}, {9, 0});
    EXPECT_FALSE(hasGoneOn());
    player.dragFrom({100, 100}, {8, 0});
    EXPECT_TRUE(hasGoneOn());
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));

    add("- {name: lenient, EventWaitTouch: {bIgnoreTap: true}}");
    beginList({"lenient", "next"});
    player.dragFrom({100, 100}, {300, 0});
    EXPECT_TRUE(hasGoneOn());
}

TEST_F(TapWait, IgnoresTheTitleIconAndTheYesNoWindow) {
    beginTapWait();
    player.tap("TitleButton");
    // The open window stops the clock, and taps beside it or on No must not count for the wait
    // beneath.
    EXPECT_EQ(frameClock().timeScale(), 0);
    player.tapAt({50, 50});
    player.tap("select/no");
    EXPECT_FALSE(hasGoneOn());
    EXPECT_EQ(frameClock().timeScale(), 1);
    EXPECT_EQ(blockDepth(), -199);

    player.tapScreen();
    EXPECT_TRUE(hasGoneOn());
}

TEST_F(TapWait, AutoSendTapsForThePlayerAndTalkCutEndsItInSilence) {
    TalkSetting::Instance()->DebugTalkAutoSend = true;
    playCommands("wait");
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));

    TalkSetting::Instance()->DebugTalkAutoSend = false;
    beginCommands("wait");
    // The finger stays down, so no tap can end this wait; DebugTalkCut does, without the sound of
    // a tap.
    player.press({100, 100});
    TalkSetting::Instance()->DebugTalkCut = true;
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

using TitleIcon = InCase;

TEST_F(TitleIcon, WorksOnlyInMidTalkOnAClearScreen) {
    player.tap("TitleButton");
    EXPECT_EQ(frameClock().timeScale(), 1);

    beginTapWait();
    // An opacity of a tenth is enough to shut the icon, and the tap on it must not reach the
    // waiting command either.
    Fade::setColor({0, 0, 0, 0.1f});
    player.tap("TitleButton");
    EXPECT_FALSE(hasGoneOn());
    EXPECT_EQ(frameClock().timeScale(), 1);

    add("- {name: disable, EventChangeStateTitleButton: {}}");
    beginCommands("disable");
    EXPECT_FALSE(player.canTap("TitleButton"));
}

TEST_F(TitleIcon, TakesNoTapsUntilItsSlideHasBeenAwaited) {
    const auto icon = component<EventTitleButton>("TitleButton");
    const auto slideAndWait = [&](bool isIn) {
        icon->slide(isIn);
        EXPECT_FALSE(player.canTap("TitleButton"));
        const Task slide = run(icon->waitEndAnime());
        player.waitUntil("the slide has ended", [&] { return !slide.isRunning(); });
        EXPECT_TRUE(player.canTap("TitleButton"));
    };
    // The first slide in shuts the icon to taps although it already stands at y 260, where that
    // tween ends. A repeated slide in leaves it open.
    slideAndWait(true);
    icon->slide(true);
    EXPECT_TRUE(player.canTap("TitleButton"));

    // Turned round after 0.3 of the one-second way out, the icon must still end at exactly 260.
    icon->slide(false);
    player.wait(0.3);
    slideAndWait(true);
    EXPECT_EQ(icon->object().position(), Vec3(400, 260, -200));

    icon->setRadioZ();
    EXPECT_EQ(icon->object().depth(), -220);
    icon->resetZ();
    EXPECT_EQ(icon->object().depth(), -200);
}

using ReturnToTitle = InCase;

TEST_F(ReturnToTitle, PutsBackTheBlockThatADrainedCommandHasMoved) {
    // WaitTime leaves this command unfinished when Yes is tapped. Leaving drains it, which moves
    // the block, so the block has to be put back after the draining.
    add("- {name: late, EventSetTitleBtnBlockPos: {WaitTime: 30}}");
    beginTapWait();
    beginCommands("late");
    player.tap("TitleButton");
    player.tap("select/yes");
    player.waitUntil("the title comes", [] { return bool(findObject("title")); });
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

TEST_F(ReturnToTitle, DrainsWhatRunsAndDropsWhatWasNotSaved) {
    playNew("EventMysteryFlagOperate: {ApplyFlags: [1]}");
    // `busy` holds waits of 100 and 200 seconds, a touch wait, a looping animation and a delayed
    // sound, so the title comes soon only if they are cut short.
    add(R"(
- {name: unsaved, EventMysteryFlagOperate: {ApplyFlags: [2]}}
- name: busy
  Mark: {Seconds: 100}
  EventWaitTouch: {}
  EventAutoPlay: {AutoEvents: [{name: slow, Mark: {Seconds: 200}}, {name: cut_off, Mark: {}}]}
  EventPlayAnimation: {AnimTarget: [{Target: ., AnimName: spin}], DelaySE: [{Delay: 50, SE: SE_004_Return}]}
  ClipPlayer: {Clips: {spin: {Loop: true, angle: {0: 0, 1: 360}}}}
)");
    CommonSndPlayer::Instance()->playBGMDefault(eBGM::BGM_014_Spot);
    beginList({"unsaved", "talk", "busy", "next"});
    player.tap("TitleButton");
    // Drops the sounds so far, so that a late SE_004_Return would show up beside `decide`.
    player.takeSounds();
    player.tap("select/yes");
    player.waitUntil("the title is there", [] { return platform::scenes().isLoaded("title_GBR"); }, 8);
    waitUntilIdle();

    // `slow` had already begun; `cut_off` after it and `next` must not start during the draining.
    EXPECT_THAT(takeMarks(), ElementsAre("busy", "slow"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    EXPECT_FALSE(currentMystery() || player.volumeOf("case_tune"));
    EXPECT_FALSE(isReturningToTitle() || TalkSetting::isTalkCut() || TalkSetting::isAutoSend());
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos() && Fade::isClear());
    EXPECT_EQ(frameClock().timeScale(), 1);
    EXPECT_EQ(CommonSndPlayer::Instance()->getVolumeMax(eAudio::SE), 1);

    startCase();
    EXPECT_TRUE(currentMystery()->isFlagOn(1));
    EXPECT_FALSE(currentMystery()->isFlagOn(2));
    EXPECT_EQ(currentMystery()->BreakNum, 1);
}

} // namespace
} // namespace casebook::test
