/*
 * Runs the commands that swap screens, enable controls and change scenes, and checks what is
 * visible, what takes input and what sounds. Most tests go through beginSwitch, which builds an
 * old and a new screen, starts a tune and begins one command; they then wait for the end or step
 * the clock to look inside it. The fixture puts its music into the first scene, where each start
 * finds it again. Later tests change the scene itself and look at fade, banners and music.
 */
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/sound/common_snd_player.h"
#include "platform/controls/button.h"
#include "platform/scenes/scene_loader.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

class ScreenCommands : public GameFixture {
protected:
    ScreenCommands() {
        addToScene("game_initialize", music("BGM_001_Title", "old_tune") + music("BGM_011_Story", "new_tune"));
    }

    /// Plays the commands beside two screens: "old" with the button "left", and the hidden "new" with "right".
    void beginSwitch(std::string_view commands) {
        // Doubled braces come out of format as single ones. "right" starts both hidden and
        // disabled, so it works only if the command shows and enables it. "stand_in" leads to
        // "old" through its cache, for the cases that name their target indirectly.
        start(format(R"(
- {{name: old, Button: {{Size: 50}}, children: [{{name: left, position: [-200, 0], Button: {{Size: 50}}}}]}}
- name: new
  active: false
  children: [{{name: right, active: false, position: [200, 0], Button: {{Size: 50, Enabled: false}}}}]
- {{name: stand_in, MainStartCache: {{FindObjectName: old}}}}
- {{name: switch, {}}}
)",
                     commands));
        // Music must be playing before the command begins, or there would be nothing for it to
        // stop.
        CommonSndPlayer::Instance()->playBGMDefault(eBGM::BGM_001_Title);
        beginCommands("switch");
    }

    bool works(std::string_view button) { return component<platform::Button>(button)->acceptsInput(); }
};

TEST_F(ScreenCommands, SwitchShowsTheNewScreenAndTreatsTheOldAsTold) {
    // With isHide false the old screen stays visible. A plain EventChangeButton then leaves it
    // working too, while a faded one or EventChangeButtons disables it. An object listed both to
    // hide and to show ends up shown after a plain switch but hidden after a faded one. The empty
    // entry (~) is skipped.
    const struct {
        const char* command;
        bool oldShows, oldWorks;
    } cases[] = {
        {"EventChangeButton: {HideObj: old, NextObj: new}", false, false},
        {"EventChangeButton: {HideObj: stand_in, UseCacheHideObj: true, NextObj: new, IsFade: true}", false, false},
        {"EventChangeButton: {HideObj: old, NextObj: new, isHide: false}", true, true},
        {"EventChangeButton: {HideObj: old, NextObj: new, isHide: false, IsFade: true}", true, false},
        {"EventChangeButtons: {HideObjs: [~, stand_in], UseCacheHideObjs: [false, true], ShowObjs: [new]}", false,
         false},
        {"EventChangeButtons: {HideObjs: [old], ShowObjs: [new], isHide: false}", true, false},
        {"EventChangeButtons: {HideObjs: [old], ShowObjs: [new, old]}", true, true},
        {"EventChangeButtons: {HideObjs: [old], ShowObjs: [new, old], IsFade: true}", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        beginSwitch(each.command);
        waitUntilIdle();
        EXPECT_TRUE(works("right") && Fade::isClear());
        EXPECT_EQ(object("left")->isActive(), each.oldShows);
        EXPECT_EQ(works("left"), each.oldWorks);
    }
}

TEST_F(ScreenCommands, FadedSwitchHappensInTheDarkAndWaitsForTheMusicToChange) {
    beginSwitch("EventChangeButton: {NextObj: new, IsFade: true, SetFadeIn__WhenIsFadeTrue: false, MaskSet: On, "
                "IsStopBGM: true, StartBGM: BGM_011_Story}");
    player.wait(0.4);
    // At 0.4 seconds the screen is not dark yet, so nothing may have been swapped.
    EXPECT_FALSE(works("right"));
    player.wait(1.4);
    // At 1.8 seconds the screens are swapped, but the old tune is still fading: input stays
    // blocked and the new tune has to wait.
    EXPECT_TRUE(works("right") && isBlocked() && player.volumeOf("old_tune"));
    EXPECT_FALSE(player.volumeOf("new_tune"));
    waitUntilIdle();
    EXPECT_TRUE(player.volumeOf("new_tune") && Mask::Instance()->isShow());
    EXPECT_FALSE(player.volumeOf("old_tune"));
    // SetFadeIn__WhenIsFadeTrue is false, so the command finishes with the screen still dark.
    EXPECT_EQ(Fade::getColor().a, 1);
}

TEST_F(ScreenCommands, PlainSwitchWaitsForAMaskThatAnotherCommandFades) {
    start("- {name: switch, EventChangeButton: {}}");
    // The command below has nothing to hide or show, so what it waits for is this fade alone.
    run(Mask::Instance()->startFade(true, 3));
    playCommands("switch");
    EXPECT_FALSE(Mask::Instance()->isFading());
}

TEST_F(ScreenCommands, ControlStateReachesTheTreeOrTheObjectAlone) {
    // Disabling "old" reaches its child unless IsThisOnly is set. Enabling is applied after
    // disabling, so "left" works in the last case although its parent was disabled with its whole
    // tree.
    const struct {
        const char* fields;
        bool parentWorks, childWorks;
    } cases[] = {
        {"DisableBtns: [old]", false, false},
        {"DisableBtns: [stand_in], UseCacheDisableBtns: [true], IsThisOnly: true", false, true},
        {"DisableBtns: [old], EnableBtns: [left]", false, true},
    };
    for (const auto& each : cases) {
        beginSwitch(format("EventChangeCtrlState: {{{}}}", each.fields));
        // There is no waiting here: the new state must be in place as soon as the command has
        // begun.
        EXPECT_EQ(works("old"), each.parentWorks) << each.fields;
        EXPECT_EQ(works("left"), each.childWorks) << each.fields;
    }
}

TEST_F(ScreenCommands, SceneChangesInTheDarkAfterTheMusicAndSetsTheBanners) {
    // The banner sits in the resident scene, so it is still there to be looked up after both scene
    // changes.
    addToScene(residentScene, "- SideBanner: {sideBanners: [{name: banner}]}");
    writeTopScene("credit_GBR", "- CreditScene:");
    beginSwitch("EventChangeScene: {NextScene: Title, isStopBGM: true}");
    player.waitUntil("the title is there", [] { return platform::scenes().isLoaded("title_GBR"); });
    // When the title appears the screen is still fully dark and the music is already gone, so the
    // change itself is neither seen nor heard.
    EXPECT_EQ(Fade::getColor().a, 1);
    EXPECT_FALSE(player.volumeOf("old_tune") || object("banner")->isActive());

    playNew("EventChangeScene: {NextScene: Credit}");
    EXPECT_TRUE(object("banner")->isActive());
}

TEST_F(ScreenCommands, FlagsDecideWhetherTheMusicOutlastsTheScene) {
    writeCase();
    // The tune lasts 60 seconds, so if it is silent the command stopped it and it did not run out.
    addToScene("main_top_GBR", music("BGM_014_Spot", "case_tune", 60));
    // Music stops if IsStop is set and at least one flag condition holds. No flag is set here: in
    // [1, not 2] the second holds and is enough, [1] fails, and an empty list does not count as
    // holding.
    for (const auto& [rule, goesOn] : {std::pair{"IsStop: true, Flags: [1, not 2]", false},
                                       {"IsStop: true, Flags: [1]", true},
                                       {"IsStop: true", true},
                                       {"Flags: [not 2]", true}}) {
        startCase();
        CommonSndPlayer::Instance()->playBGMDefault(eBGM::BGM_014_Spot);
        playNew(format("EventChangeScene: {{NextScene: Title, BGMStop: {{IsFade: false, {}}}}}", rule));
        EXPECT_EQ(player.volumeOf("case_tune").has_value(), goesOn) << rule;
    }
}

} // namespace
} // namespace casebook::test
