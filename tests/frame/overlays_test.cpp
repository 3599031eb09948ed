/*
 * Checks the layers drawn over the game, namely fade, flash, mask and a case's own cover, along
 * with camera size and the cutting of overlay scenes. Most tests start an effect, wait for part of
 * its length and compare the alpha reached with the share of time that has passed. Fade and Flash
 * are reached through static functions and Mask through its one instance, so a later request meets
 * whatever an earlier one has left.
 */
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/overlays/original_fade.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::Color;
using testing::Contains;
using testing::ElementsAre;

class Overlays : public GameFixture {
protected:
    float alphaOf(std::string_view name) { return component<platform::Sprite>(name)->color().a; }
};

TEST_F(Overlays, FadeCoversInItsColourUnderTheBlockAndGoesAwayWhenClear) {
    start(R"(
- {name: cover, EventFade: {Color: "#ff0000", CustomizeFadeParam: 2}}
- {name: reveal, EventFade: {FadeOut: false}}
)");
    runCommand(object("cover"), component<EventItemBase>("cover"));
    // Half a second of a two-second fade is a quarter of the way, hence the alpha of 0.25.
    player.wait(0.5);
    EXPECT_NEAR(Fade::getColor().a, 0.25, 0.01);
    EXPECT_TRUE(Fade::isUpdate() && isBlocked());
    waitUntilIdle();
    EXPECT_EQ(Fade::getColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(object("Fade")->isActive());

    playCommands("reveal");
    EXPECT_TRUE(Fade::isClear());
    EXPECT_FALSE(Fade::isUpdate() || object("Fade")->isActive());
}

TEST_F(Overlays, NewerFadeRedirectsTheOlderAndBothEndTogether) {
    boot();
    const Task older = run(Fade::startFadeOut(1));
    player.wait(0.5);
    const Task newer = run(Fade::startFadeIn(2));
    // The newer fade starts at the 0.5 that the older one has reached and takes two seconds to
    // clear, so after one second 0.25 is left. The older task has outlasted its own second by
    // then, because it now ends with the newer one.
    player.wait(1);
    EXPECT_NEAR(Fade::getColor().a, 0.25, 0.01);
    EXPECT_TRUE(older.isRunning());
    player.waitUntil("the fade has ended", [&] { return !newer.isRunning(); });
    EXPECT_FALSE(older.isRunning());
    EXPECT_TRUE(Fade::isClear());

    run(Fade::startFadeOut(0));
    EXPECT_EQ(Fade::getColor().a, 1);
}

TEST_F(Overlays, FadeOutlivesItsCallerButDoesNothingOnTheWayToTheTitle) {
    start("- {name: caller, Mark: {}}");
    // The caller runs the fade and is destroyed straight away, yet the cover must still become
    // complete.
    component<Mark>("caller")->start(Fade::startFadeOut());
    object("caller")->destroy();
    player.wait(0.6);
    EXPECT_EQ(Fade::getColor().a, 1);

    // With this flag up, a fade ends at once and leaves the colour as it is.
    EventPlayer::Instance()->setRemoveTitleFlg(true);
    const Task fade = run(Fade::startFadeIn());
    player.waitFrames(2);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_EQ(Fade::getColor().a, 1);
}

TEST_F(Overlays, MissingFadeIsReportedAndHoldsNobodyUp) {
    boot();
    object("Fade")->destroy();
    playNew("EventFade: {}");
    EXPECT_THAT(takeReports(platform::Severity::Error), Contains("Not Create Object !!"));
}

TEST_F(Overlays, OnlyTheCasesCoverMovesWhileTimeStandsStill) {
    start("- {name: cover, Sprite: {Size: 10}, OriginalFade: {FadeRender: .}}");
    playNew("EventChangeTimeScale: {}");
    run(Fade::startFadeOut());
    run(Flash::flash(1, 0.5));
    run(Mask::Instance()->startFade(true, 0.5));
    const Task cover = run(component<OriginalFade>("cover")->fadeIn());
    // The cover takes half a second, so it is halfway after 0.25 and complete after 0.55. The
    // other three effects were started as well, but depend on the stopped time and stay at 0.
    player.wait(0.25);
    EXPECT_NEAR(alphaOf("cover"), 0.5, 0.01);
    player.wait(0.3);
    EXPECT_FALSE(cover.isRunning());
    EXPECT_THAT((std::array{alphaOf("cover"), alphaOf("Fade"), alphaOf("Flash"), alphaOf("Mask")}),
                ElementsAre(1, 0, 0, 0));
}

TEST_F(Overlays, FlashRisesFromItsColoursAlphaHoldsAndFalls) {
    start(R"(
- name: flash
  EventFlash:
    Flashs:
      - {color: "#00ff0000", inTime: 1, waitTime: 1, outTime: 1, SE: SE_003_Dicede}
      - {}
)");
    runCommand(object("flash"), component<EventItemBase>("flash"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    player.wait(0.5);
    // The samples fall at 0.5, 1.5 and 2.5 seconds: halfway up, in the hold and halfway down. The
    // rise begins at 0 because the last two digits of the colour are its alpha.
    for (const float alpha : {0.5f, 1.0f, 0.5f}) {
        EXPECT_NEAR(Flash::getColor().a, alpha, 0.05);
        EXPECT_EQ(Flash::getColor().r, 0);
        EXPECT_FALSE(isBlocked());
        player.wait(1);
    }
    // At 3.5 seconds the first flash is over and the empty entry is running with its default,
    // white.
    EXPECT_EQ(Flash::getColor(), platform::white);
    waitUntilIdle();
    EXPECT_FALSE(object("Flash")->isActive());
}

TEST_F(Overlays, MaskFadesToItsAuthoredStrength) {
    start("- {name: dim, EventMask: {}}");
    const auto mask = Mask::Instance();
    EXPECT_FALSE(mask->isShow());
    beginCommands("dim");
    player.wait(0.4);
    EXPECT_TRUE(mask->isFading());
    waitUntilIdle();
    EXPECT_TRUE(mask->isShow());
    // A mask that is fully shown has an alpha of 0.5, not 1, so isShow() does not mean that it is
    // opaque.
    EXPECT_NEAR(alphaOf("Mask"), 0.5, 0.01);

    playNew("EventMask: {MaskOn: false, IsUseOriginal: true}");
    EXPECT_FALSE(mask->isShow() || mask->isFading());
}

TEST_F(Overlays, MaskThatIsAskedBackWhileItFadesOutStays) {
    boot();
    Mask::apply(MaskParam::eSettingType::Off);
    player.waitFrames(2);
    Mask::apply(MaskParam::eSettingType::On);
    // Leaves the overtaken fade-out enough time to run out; its end must not hide the mask that
    // has been asked for again.
    player.wait(1);
    EXPECT_TRUE(Mask::Instance()->isShow());
}

TEST_F(Overlays, CameraSizeFollowsTheScreenWidth) {
    boot();
    // One pixel of width decides between the two sizes, and both replace the authored 5.
    for (const auto [width, size] : {std::pair{1333, 320.0f}, {1334, 319.5f}}) {
        player.resizeWindow({width, 750});
        add(format("- {{name: camera{}, Camera: {{OrthographicSize: 5}}, CameraPlatform: {{}}}}", width));
        EXPECT_EQ(component<platform::Camera>(format("camera{}", width))->OrthographicSize, size);
    }
}

TEST_F(Overlays, CutKeepsOnlyTheContentsOfTheNamedTopParts) {
    start(R"(
- name: _overlay
  OverlayCut: {sceneNameArray: [hud]}
  children:
    - {name: hud, children: [{name: lifted, children: [{name: carried}]}]}
    - {name: other, children: [{name: hud, children: [{name: too_deep}]}]}
)");
    // "lifted" moves to the root and keeps its own child. The second "hud" lies below "other" and
    // is no top part, so it goes together with its contents.
    EXPECT_FALSE(object("lifted")->parent());
    EXPECT_EQ(object("carried")->parent(), object("lifted"));
    EXPECT_FALSE(exists("too_deep") || exists("hud") || exists("_overlay"));
}

} // namespace
} // namespace casebook::test
