/*
 * Checks the windows that ask something: the yes/no window, used either by one direct command or
 * by loading and showing it separately, and the quit window on the Back key. YesNo sets up a scene
 * of named commands, and its Mark objects record which of them were played and in what order. The
 * quit tests use the plain fixture and call boot themselves. Both groups also watch what a window
 * must give back when it goes: the input block's place, the mask or the time scale.
 */
#include "frame/events/block_all_icon.h"
#include "frame/overlays/mask.h"
#include "support/window_fixture.h"
#include "ui/windows/end_window.h"
#include "ui/windows/select_window.h"

namespace casebook::test {
namespace {

using platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;

class YesNo : public WindowFixture {
protected:
    // Here ask does everything in one command, while load only stores the lists and show brings
    // the window up without clearing them. The stored lists therefore begin with hide.
    void SetUp() override {
        start(R"(
- {name: behind, position: [-400, 0, -100], Button: {Size: 50}}
- {name: agreed, Mark: {Seconds: 1}}
- {name: went_on, Mark: {}}
- {name: declined, Mark: {}}
- {name: ask, EventSelectWindow: {MessageID: 1, IsSheetOn: false, YesEvents: [agreed, went_on], NoEvents: [declined]}}
- {name: load, EventSetSelectWindow: {MessageID: 1, YesEvents: [hide, agreed], NoEvents: [hide, declined]}}
- {name: show, EventChangeSelectWindow: {IsEnable: true, IsEventClear: false, MaskSet: On}}
- {name: hide, EventChangeSelectWindow: {MaskSet: Off}}
)");
    }
};

TEST_F(YesNo, DirectQuestionPlaysTheChosenCommandsInTurn) {
    beginCommands("ask");
    EXPECT_TRUE(player.reads("Sure?"));
    EXPECT_FALSE(player.canTap("behind") || object("select")->child("belt")->isActive());
    player.tap("select/yes");
    // agreed takes a second and is marked when it begins, so at 0.5 the window must be gone and
    // the input block back in place while the chosen commands are still under way.
    player.wait(0.5);
    EXPECT_FALSE(SelectWindow::isShown());
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
    EXPECT_THAT(takeMarks(), ElementsAre("agreed"));
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("went_on"));

    beginCommands("ask");
    player.tap("select/no");
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("declined"));
}

TEST_F(YesNo, ABackdropThatChangesDuringAPauseLeavesTheWindowTouchable) {
    add("- {name: backdrop, Sprite: {Size: 10}, EventChangeBG: {Target: backdrop, BG: {}}}");
    frameClock().setTimeScale(0);
    beginCommands("ask");
    beginCommands("backdrop");
    player.wait(1);

    player.tap("select/no");
    // Time has to run again before the wait for idle, since whatever counts game time stands still
    // at a scale of 0.
    frameClock().setTimeScale(1);
    waitUntilIdle();
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

TEST_F(YesNo, LoadedWindowOutlastsItsListAndPlaysTheTappedButtonsList) {
    beginList({"load", "show"});
    // By now the list that loaded and showed the window has ended, and the window must still stand
    // and keep its stored lists.
    player.wait(1);
    EXPECT_TRUE(player.reads("Sure?") && Mask::Instance()->isShow());
    EXPECT_FALSE(player.canTap("behind"));
    player.tap("select/yes");
    player.wait(0.5);
    EXPECT_TRUE(SelectWindow::Instance()->isPlayingStackEvent());
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("agreed"));
    EXPECT_FALSE(SelectWindow::isShown() || Mask::Instance()->isShow());
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

TEST_F(YesNo, DirectQuestionDropsLoadedListsAndGivesTheButtonsBack) {
    beginList({"load", "ask"});
    player.tap("select/no");
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("declined"));

    beginCommands("show");
    // show does not clear the lists, so the silence after this tap proves that the direct question
    // had already dropped the loaded ones.
    player.tap("select/yes");
    EXPECT_THAT(takeMarks(), IsEmpty());

    SelectWindow::Instance()->setEvent(SelectWindow::eBtnType::No, {object("hide"), object("went_on")});
    player.tap("select/no");
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("went_on"));
}

TEST_F(YesNo, MissingMessageDoesNotShowTheLastQuestion) {
    // Leaves "Sure?" in the window as the text that must not turn up again when message 999 is not
    // found.
    playCommands("load");
    add("- {name: blank, EventSelectWindow: {MessageID: 999}}");
    beginCommands("blank");
    EXPECT_THAT(player.texts(), IsEmpty());
}

using QuitWindow = WindowFixture;

TEST_F(QuitWindow, BackKeyTogglesItAndNoClosesIt) {
    boot();
    for (const bool isOpen : {true, false, true}) {
        player.pressKey(Key::Back);
        EXPECT_EQ(player.reads("Quit?"), isOpen);
        EXPECT_EQ(frameClock().timeScale(), isOpen ? 0 : 1);
    }
    player.tap("quit/no");
    EXPECT_FALSE(EndWindow::Instance()->isEndWindowOpen() || player.hasQuit());
    EXPECT_EQ(frameClock().timeScale(), 1);
    // Three presses of the key and one tap make a single sound in all.
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));
}

TEST_F(QuitWindow, ClosingItGivesBackTheTimeScaleThatItFound) {
    boot();
    // At 0 the game was already paused when the window opened, so closing it must not set time
    // going. Both ways of closing are tried, the key and the No button.
    for (const float paused : {0.0f, 0.5f}) {
        playNew(format("EventChangeTimeScale: {{Scale: {}}}", paused));
        player.pressKey(Key::Back);
        EXPECT_EQ(frameClock().timeScale(), 0);
        player.pressKey(Key::Back);
        EXPECT_EQ(frameClock().timeScale(), paused);
        player.pressKey(Key::Back);
        player.tap("quit/no");
        EXPECT_EQ(frameClock().timeScale(), paused);
    }
}

TEST_F(QuitWindow, InputBlockAtTheFrontClosesItAndShutsOutTheKey) {
    boot();
    const auto lock = BlockAllIcon::Instance();
    lock->block(true);
    player.pressKey(Key::Back);
    EXPECT_FALSE(player.reads("Quit?"));

    // The block stays on but now lies behind the quit window, so the key works again. Putting it
    // back in front closes the open window within a few frames and restores the time scale.
    lock->object().setDepth(-275);
    player.pressKey(Key::Back);
    EXPECT_TRUE(player.reads("Quit?"));

    lock->resetPos();
    player.waitFrames();
    EXPECT_FALSE(player.reads("Quit?"));
    EXPECT_EQ(frameClock().timeScale(), 1);
}

TEST_F(QuitWindow, WindowsWithoutTheirPartsAreRefusedWhenTheSceneIsRead) {
    boot();
    // Each scene lacks something its window needs: a No button, both buttons, the child "window",
    // that child's own children, or one half of the system window. The name "yes" is quoted
    // because YAML may read the bare word as a boolean.
    const std::pair<const char*, const char*> cases[]{
        {R"(- {name: ask, SelectWindow: {}, children: [{name: text, SpriteText: {}}, {name: belt},
                                                  {name: "yes", Button: {Size: 8}, EventAutoPlayStack: {}}]})",
         "\"ask\" needs the children"},
        {"- {name: ask, SelectWindow: {}, children: [{name: text}, {name: belt}]}", "\"ask\" needs the children"},
        {"- {name: leave, EndWindow: {}}", "needs a child \"window\""},
        {"- {name: leave, EndWindow: {}, children: [{use: question, name: body}]}", "needs a child \"window\""},
        {"- {name: leave, EndWindow: {}, children: [{name: window}]}", "\"window\" needs the children"},
        {"- {name: notice, SystemWindow: {}, children: [{name: belt, Sprite: {Size: 8}}]}", "a MessageDrawer"},
        {"- {name: notice, SystemWindow: {}, children: [{name: text, MessageDrawer: {}}]}", "a child \"belt\""},
    };
    for (const auto& [scene, problem] : cases) {
        EXPECT_THAT(errorOfScene(scene), testing::HasSubstr(problem)) << scene;
    }
}

} // namespace
} // namespace casebook::test
