/*
 * Drives music and sound effects through the game's sound player and listens to the result. Music
 * has two channels, effects have one-shots that overlap and loops that need a free place. volumeOf
 * gives nothing for a sound that is not playing, while takeSounds lists what has started since it
 * was last read. Volumes are tested against saved ceilings, and fades against game time. The last
 * tests convert samples for native audio and play a sound on a numbered track.
 */
#include "frame/events/event_player.h"
#include "frame/sound/call_android_plugin.h"
#include "frame/sound/common_snd_player.h"
#include "platform/audio/audio_clip.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"
#include "support/wav_file.h"

namespace casebook::test {
namespace {

using enum eBGM;
using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

// Fails on a sound that is not playing. isAbout(0) therefore means playing in silence, which
// differs from EXPECT_FALSE(volumeOf(...)).
auto isAbout(float volume) {
    return Optional(FloatNear(volume, 0.03f));
}

class Sound : public GameFixture {
protected:
    Sound() {
        // The tunes live in the title scene, so a test can play them only after reachTitle().
        // "theme" lasts 4 seconds, which several tests count on.
        addToScene("title_GBR", music("BGM_001_Title", "theme", 4) + music("BGM_008_Battle", "battle") +
                                    music("BGM_011_Story", "story"));
        reachTitle();
    }

    void reachTitle() {
        boot();
        changeScene(eSceneSetter::Title);
    }

    static CommonSndPlayer& sound() { return *CommonSndPlayer::Instance(); }
};

TEST_F(Sound, MusicTakesTheFreeChannelAndWithoutOneReplacesWhatWasAskedFor) {
    sound().playBGMDefault(BGM_001_Title);
    EXPECT_FLOAT_EQ(sound().getPlayingBGMTime(), 4);
    sound().playBGMDefault(BGM_008_Battle);
    EXPECT_TRUE(player.volumeOf("theme") && player.volumeOf("battle"));

    // Both channels are taken, so the third tune replaces "theme" and leaves "battle" alone.
    sound().playBGMDefault(BGM_011_Story);
    sound().playBGMDefault(BGM_020_Rain);
    EXPECT_FALSE(player.volumeOf("theme"));
    EXPECT_TRUE(player.volumeOf("battle") && player.volumeOf("story"));
    EXPECT_EQ(sound().getPlayingBGMType(), BGM_011_Story) << "music without a resource changes nothing";
}

TEST_F(Sound, OneShotsOverlapAndAThirdLoopIsDropped) {
    sound().playSEDefault(eSE::SE_003_Dicede, eSEAudio::OneShot1);
    sound().playSEDefault(eSE::SE_004_Return, eSEAudio::OneShot1);
    EXPECT_TRUE(player.volumeOf("decide") && player.volumeOf("back"));

    // All three ask for Loop2: the first gets it, the second moves to the other loop, and the
    // third finds no place and is dropped with a warning.
    for (const eSE effect : {eSE::SE_003_Dicede, eSE::SE_004_Return, eSE::SE_001_LDicede}) {
        sound().playSEDefault(effect, eSEAudio::Loop2);
    }
    player.wait(1);
    EXPECT_THAT(takeReports(Severity::Warning), Contains("SEAudio is Insufficient"));
    EXPECT_FALSE(player.volumeOf("decide_large"));

    playNew("EventStopSE: {SE: {UseAudio: Loop2, isStopSE: true}}");
    // Stopping Loop2 silences "decide" alone, since "back" was moved to the other loop.
    EXPECT_FALSE(player.volumeOf("decide"));
    EXPECT_TRUE(player.volumeOf("back"));
}

TEST_F(Sound, StoppingAllMusicFadesOneChannelAfterTheOtherInGameTime) {
    sound().playBGMDefault(BGM_001_Title);
    sound().playBGMDefault(BGM_008_Battle);
    fadeOutMusic();
    player.wait(1);
    // With time standing still the fade must stand still too, though five seconds go by.
    frameClock().setTimeScale(0);
    player.wait(5);
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0.5f));
    EXPECT_THAT(player.volumeOf("battle"), isAbout(1));

    frameClock().setTimeScale(1);
    player.wait(2);
    // Each fade takes 2 seconds of game time. After 3 of them "theme" is silent but not yet
    // stopped, and "battle", which began to fade at 2, is halfway. Both are over after 4.
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0));
    EXPECT_THAT(player.volumeOf("battle"), isAbout(0.5f));
    player.wait(1.1);
    EXPECT_FALSE(sound().isPlaying(eAudio::All));
}

TEST_F(Sound, TheSavedVolumesAreCeilingsWhichLowerButNeverRaise) {
    SaveDataMediator::Instance()->getSystemData().saveBGMVolume(0.5f);
    SaveDataMediator::Instance()->getSystemData().saveSEVolume(0.25f);
    // Boots again so that the saved volumes take effect.
    reachTitle();
    // Fades in over one second to volume 1, held down by the ceiling of 0.5: halfway there it is
    // at 0.25.
    sound().playBGM(BGM_001_Title, 0, true, true, 0, 1, 1);
    player.wait(0.5);
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0.25f));
    player.wait(1);
    sound().setVolume(eAudio::All, 1);
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0.5f));
    playNew("EventPlaySE: {SE: SE_003_Dicede}");
    EXPECT_THAT(player.volumeOf("decide"), isAbout(0.25f));

    // Lowering the ceiling to 0 takes the playing music down with it; raising it again leaves the
    // volume at 0.
    sound().setVolumeMax(eAudio::BGM, 0);
    sound().setVolumeMax(eAudio::BGM, 1);
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0));
}

TEST_F(Sound, AChangeOfMusicFadesTheOldOneOutFirstUnlessItIsTheSame) {
    playNew("EventChangeBGM: {PlayBGM: BGM_001_Title}");
    // Asking for the tune that already plays does not restart it, so "theme" is heard to start
    // once.
    playNew("EventChangeBGM: {PlayBGM: BGM_001_Title}");
    EXPECT_THAT(player.takeSounds(), ElementsAre("theme"));

    add("- {name: change, EventChangeBGM: {PlayBGM: BGM_008_Battle, IsAsync: true}}");
    playCommands("change");
    // IsAsync lets the command end at once; the change must go on even without the object that
    // asked for it.
    object("change")->destroy();
    player.wait(1);
    // The fade out takes 2 seconds and is a little past its middle. The new tune starts when the
    // old one is gone.
    EXPECT_THAT(player.volumeOf("theme"), isAbout(0.48f));
    EXPECT_FALSE(player.volumeOf("battle"));
    player.wait(1.1);
    EXPECT_FALSE(player.volumeOf("theme"));
    EXPECT_THAT(player.volumeOf("battle"), isAbout(1));
}

TEST_F(Sound, PausedMusicGoesOnWhereItWasAfterItsSceneHasGone) {
    sound().playBGM(BGM_001_Title, 0, false, false, 0, 1, 0);
    // Leaves one of the tune's four seconds to play.
    player.wait(3);
    playNew("EventChangeBGM: {IsPause: true, FadeOut: false}");
    writeTopScene("logo_GBR", "- LogoScene: {}");
    changeScene(eSceneSetter::Logo);
    player.wait(5);
    playNew("EventChangeBGM: {PlayBGM: BGM_001_Title}");
    player.wait(0.7);
    // Resumed with one second left, it still sounds after 0.7 and has ended after 1.1. Played from
    // the beginning it would go on for 4 seconds.
    EXPECT_THAT(player.volumeOf("theme"), isAbout(1));
    player.wait(0.4);
    EXPECT_FALSE(player.volumeOf("theme"));
}

TEST_F(Sound, TheFirstResourceForAnIdWins) {
    add(music("BGM_001_Title", "rival"));
    sound().setBGM(component<BGMResource>("theme"));
    sound().setBGM(component<BGMResource>("rival"));
    sound().playBGMDefault(BGM_001_Title);
    player.waitFrames();
    EXPECT_THAT(player.takeSounds(), ElementsAre("theme"));
    EXPECT_TRUE(exists("theme"));
    // The losing resource is removed along with its object.
    EXPECT_FALSE(exists("rival"));
}

TEST_F(Sound, DuringTheReturnToTheTitleNothingStartsAndMusicCannotBeStopped) {
    sound().playBGMDefault(BGM_001_Title);
    player.takeSounds();
    EventPlayer::Instance()->setRemoveTitleFlg(true);
    sound().playBGMDefault(BGM_008_Battle);
    sound().playSEDefault(eSE::SE_003_Dicede, eSEAudio::OneShot1);
    run(sound().stopDefault(0, eAudio::BGM));
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    // The flag blocks the stop as well as new sounds, so "theme" plays on although its type is
    // reported as Invalid.
    EXPECT_TRUE(player.volumeOf("theme"));
    EXPECT_EQ(sound().getPlayingBGMType(), Invalid);
}

TEST_F(Sound, ChannelsThatDoNotExistAreRefused) {
    // Channels 0 and 1 exist. An index outside them, or Max in place of a kind, must be ignored,
    // and a query for such a channel answers 0 or false.
    sound().playBGM(BGM_001_Title, 2, true, false, 0, 1, 0);
    sound().playSEDefault(eSE::SE_003_Dicede, eSEAudio::Max);
    sound().setVolume(eAudio::SE, 1, -1);
    run(sound().stopDefault(3, eAudio::BGM));
    run(sound().stopDefault(0, eAudio::Max));
    EXPECT_EQ(sound().getVolume(eAudio::All, 0), 0);
    EXPECT_FALSE(sound().isPlaying(eAudio::All, 2));
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

using NativeAudio = GameFixture;

TEST_F(NativeAudio, TruncatesSamplesAndClampsThoseBeyondFullScale) {
    const float samples[] = {0.5f, -0.5f, 1, 1.5f, -3};
    writeContent("loud.wav", wavFile(samples, 8000));
    const auto clip = platform::loadAsset<platform::AudioClip>("loud.wav");
    // 0.5 * 32767 = 16383.5 is cut to 16383, and -0.5 likewise towards zero. 1.5 and -3 are first
    // limited to 1 and -1, so the lowest value is -32767.
    EXPECT_THAT(CallAndroidPlugin::createNativeAudioWave16Bit(*clip), ElementsAre(16383, -16383, 32767, 32767, -32767));
    // Here 0.5 * 127 = 63.5 is cut to 63, and negative samples come out as 0.
    EXPECT_THAT(CallAndroidPlugin::createNativeAudioWave8Bit(*clip), ElementsAre(63, 0, 127, 127, 0));
}

TEST_F(NativeAudio, PlaysARegisteredSoundOnItsTrack) {
    CallAndroidPlugin::initializeAudios(2);
    CallAndroidPlugin::registerAudio(1, writeSound("chime", 1), 1, 1000, 1);
    CallAndroidPlugin::playAudio(1);
    runSeconds(0.9);
    // Stopping reports whether the track was playing. Nothing was started on track 0, while the
    // one-second chime on track 1 still sounds after 0.9.
    EXPECT_FALSE(CallAndroidPlugin::stopAudio(0));
    EXPECT_TRUE(CallAndroidPlugin::stopAudio(1));
}

} // namespace
} // namespace casebook::test
