/*
 * Drives volume sliders with presses, drags and taps, and checks the volume that is heard, the
 * confirming sound, the save icon and what a restart restores. The fixture writes one slider
 * template, places it three times with different kinds of audio, and starts the title music. It
 * then empties the list of played sounds, so that a test sees only those it causes itself.
 */
#include "frame/sound/common_snd_player.h"
#include "save/save_icon.h"
#include "support/play_test.h"
#include "ui/lists/slider_volume.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

/// Two tracks from pixel 280 to 680, under the title music.
class VolumeSliders : public PlayTest {
protected:
    // The player's y counts from the bottom, with the middle at 320: music lies at 320, effects at
    // 220 and broken at 420.
    VolumeSliders() {
        const std::filesystem::path sounds = CASEBOOK_SOURCE_DIR "/content/sounds";
        writeContent("templates/slider.yaml", R"(
layer: 2D
Slider: {Size: [400, 40]}
SliderVolume: {SE: SE_003_Dicede}
children: [{name: knob, position: [0, 0, -1], Sprite: {Size: 50}}]
)");
        copy(sounds / "effects/decide.ogg", options.contentFolder);
        copy(sounds / "music/title.ogg", options.contentFolder);
        play(R"(
- {EventPlayer: {}}
- {Global: {}}
- {SaveDataMediator: {}}
- {SaveIcon: {}}
- {CommonSndPlayer: {SEList: [{SoundType: SE_003_Dicede, Clip: decide.ogg}]}}
- {BGMResource: {BGM: {SoundType: BGM_001_Title, Clip: title.ogg}}}
- {use: slider, name: music, position: [0, 0, -20]}
- {use: slider, name: effects, position: [0, -100, -20], SliderVolume: {AudioType: SE}}
- {use: slider, name: broken, position: [0, 100, -20], SliderVolume: {AudioType: All}}
)");
        player.wait(1);
        CommonSndPlayer::Instance()->setBGM(findComponent<BGMResource>());
        CommonSndPlayer::Instance()->playBGMDefault(eBGM::BGM_001_Title);
        icon = SaveIcon::Instance();
        player.takeSounds();
    }

    // Looks the slider up anew at each call, so it also works after a restart has replaced the
    // scene.
    static float valueOf(std::string_view name) { return findComponent<SliderVolume>(name)->getValue(); }

    Handle<SaveIcon> icon;
};

TEST_F(VolumeSliders, ADragIsHeardAtOnceAndConfirmedOnRelease) {
    player.press({680, 320});
    // The track is 400 wide and starts at 280, so 380 gives (380 - 280) / 400 = 0.25.
    player.moveTo({380, 320});
    EXPECT_THAT(player.volumeOf("title"), Optional(FloatNear(0.25, 0.001)));
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    EXPECT_FALSE(icon->IsShow());

    player.release();
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    EXPECT_TRUE(icon->IsShow());
}

TEST_F(VolumeSliders, ATapJumpsToThePlaceAndSoundsOnceAtTheNewVolume) {
    player.tapAt({480, 220});
    EXPECT_THAT(player.volumeOf("decide"), Optional(FloatNear(0.5, 0.001)));
    // This tap is left of the track's start at 280, so it must add no second sound.
    player.tapAt({100, 220});
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    EXPECT_EQ(player.volumeOf("title"), 1);
}

TEST_F(VolumeSliders, BothSurviveAPowerCut) {
    player.tapAt({380, 320});
    player.slide("effects", 0.6f);
    player.killAndRestart();
    player.takeSounds();
    player.wait(1);
    EXPECT_NEAR(valueOf("music"), 0.25, 0.001);
    EXPECT_NEAR(valueOf("effects"), 0.6, 0.001);
    // A tap away from the tracks gives a change that was wrongly noted while the saved values were
    // shown the chance to be confirmed.
    player.tapAt({0, 0});
    EXPECT_THAT(player.takeSounds(), IsEmpty()) << "showing the saved volume is no change";
}

TEST_F(VolumeSliders, OneWithoutCollidersOrWithoutAKindDoesNothing) {
    findComponent<SliderVolume>("music")->setActiveCollider(false);
    // Row 320 is the music slider, now without its colliders, and row 420 the one of kind All. On
    // a working slider the tap and the drag would both end at 480, which is a volume of 0.5.
    for (const float y : {320.0f, 420.0f}) {
        player.tapAt({480, y});
        player.dragFrom({680, y}, {-200, 0});
    }
    EXPECT_EQ(player.volumeOf("title"), 1);
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

} // namespace
} // namespace casebook::test
