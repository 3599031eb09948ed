/*
 * Checks sound from decoding to the mixed output: sources and their voices, WAV and Ogg clips,
 * native tracks, and the stream and device that turn voices into samples. Most clips hold one
 * steady level, so a single output sample tells which voices sound and how loudly. The source
 * tests need no device, since voices keep time by the engine's frames; the Speaker tests have SDL
 * write its mix to a file and read the level there.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/native_audio_host.h"
#include "platform/audio/voice.h"
#include "platform/desktop/sound_device.h"
#include "platform/desktop/sound_stream.h"
#include "platform/scenes/content.h"
#include "platform/world/clock.h"
#include "platform/world/search.h"
#include "support/engine_test.h"

#include <fstream>
#include <thread>

namespace casebook::test {
namespace {

using namespace platform;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts the lowest byte first: 8000 is 0x1F40, so four bytes give 40 1F 00 00. Higher bytes that do
// not fit are dropped.
std::string littleEndian(size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>(value >> 8 * i);
    }
    return text;
}

/// At 8000 Hz, with a chunk of odd length before the samples.
std::string wav(int encoding, int channels, int bits, const std::string& data) {
    // The dots fill the size, byte rate and block align fields, so a clip must load without them
    // being right. The `note` chunk has one byte, `x`, and the dot after it is the padding to an
    // even length; a reader that does not skip it misses `data`.
    return "RIFF....WAVEfmt " + littleEndian(16, 4) + littleEndian(encoding, 2) + littleEndian(channels, 2) +
           littleEndian(8000, 4) + "......" + littleEndian(bits, 2) + "note" + littleEndian(1, 4) + "x.data" +
           littleEndian(data.size(), 4) + data;
}

std::shared_ptr<const AudioClip> steadyClip(double seconds, std::int16_t level = 8000, int rate = 8000) {
    return AudioClip::fromSamples("steady", std::vector(static_cast<size_t>(seconds * rate), level), rate, 1);
}

std::shared_ptr<const AudioClip> shippedClip(const std::filesystem::path& path) {
    return AudioClip::load({path.string(), CASEBOOK_SOURCE_DIR "/content/sounds" / path});
}

class Audio : public EngineTest {
protected:
    Handle<AudioSource> source = SceneObject::create("speaker")->add<AudioSource>();
};

TEST_F(Audio, ASourcePlaysForItsLengthInRealTimeAndContinuesAfterAPause) {
    // Stopped game time must not stop sound.
    frameClock().setTimeScale(0);
    source->setClip(steadyClip(1));
    source->play();
    runSeconds(0.6);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    runSeconds(5);

    // The 5 paused seconds do not count: 0.6 + 0.35 leaves 0.05 of the clip, and another 0.1 ends
    // it.
    source->play();
    runSeconds(0.35);
    EXPECT_TRUE(source->isPlaying());
    runSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(Voice::all(), testing::IsEmpty());
}

TEST_F(Audio, ALoopThatIsSwitchedOffFinishesItsRound) {
    source->setClip(steadyClip(1));
    source->setLoops(true);
    source->play();
    runSeconds(3.5);
    // The loop is half way through its fourth round, so it sounds at 3.9 seconds and is over at
    // 4.1.
    source->setLoops(false);
    runSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    runSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsOverlapAndShareTheSourcesVolumeAndFate) {
    source->playOneShot(steadyClip(2));
    source->playOneShot(steadyClip(0.5));
    source->setVolume(0.25f);
    EXPECT_THAT(Voice::all(), AllOf(testing::SizeIs(2), Each(Pointee(testing::Field(&Voice::volume, 0.25f)))));
    // After a second the short one-shot has ended, but the source counts as playing while the
    // longer one lasts.
    runSeconds(1);
    EXPECT_TRUE(source->isPlaying());

    source->object().destroy();
    runFrames(2);
    EXPECT_THAT(Voice::all(), testing::IsEmpty());
}

TEST_F(Audio, WavFilesOfEverySampleSizeAreRead) {
    // One stereo frame of 0.5 and -1 in four encodings. Eight bits are unsigned around 128, so
    // 0xC0 gives (192 - 128) / 128 = 0.5; sixteen give 0x4000 / 32768. The `s` suffix keeps the
    // zero bytes, at which a plain literal would be cut off.
    const std::string files[] = {wav(1, 2, 8, "\xc0\x00"s), wav(1, 2, 16, "\0\x40\0\x80"s),
                                 wav(1, 2, 24, "\0\0\x40\0\0\x80"s), wav(3, 2, 32, "\0\0\0\x3f\0\0\x80\xbf"s)};
    for (const std::string& file : files) {
        writeContent("sound.wav", file);
        const auto clip = AudioClip::load(ContentFile::named("sound.wav"));
        EXPECT_THAT(clip->samples(), ElementsAre(0.5f, -1.0f));
        EXPECT_EQ(clip->length(), 1.0f / 8000);
    }
}

TEST_F(Audio, ASoundThatCannotBeDecodedIsAnErrorThatNamesIt) {
    // Besides an empty file and a bare Ogg mark: no channels, no bits, an encoding that is not
    // read, and a header that breaks off inside its `fmt ` chunk.
    for (const std::string& file : {""s, "OggS and no more"s, wav(1, 0, 16, "abcd"), wav(1, 1, 0, "abcd"),
                                    wav(2, 1, 4, "abcd"), wav(1, 1, 16, "abcd").substr(0, 30)}) {
        writeContent("bad.snd", file);
        EXPECT_THAT(errorOfScene("- AudioSource: {Clip: bad.snd}"), HasSubstr("\"bad.snd\" cannot be decoded"));
    }
}

TEST_F(Audio, NativeTracksOutlastScenesAndIgnoreWhatDoesNotExist) {
    auto& host = NativeAudioHost::instance();
    const std::vector<std::int16_t> samples(8000, -16384);
    host.initializeAudios(2);
    host.registerAudio16Bit(1, samples, 0.5f, 8000, 2);
    // A rate and channel count of zero must leave the first registration of track 1 in place, and
    // track 2 is past the two that exist. Together they report one error.
    host.registerAudio16Bit(1, samples, 1, 0, 0);
    host.registerAudio16Bit(2, samples, 1, 8000, 1);
    EXPECT_THAT(takeReports(Severity::Error), testing::SizeIs(1));
    loadScene("[]");

    for (const int track : {0, 1, 2}) {
        host.playAudio(track);
    }
    ASSERT_THAT(Voice::all(), ElementsAre(Pointee(testing::Field(&Voice::volume, 0.5f))));
    // 8000 samples in two channels are 4000 frames, half a second at 8000 Hz.
    EXPECT_EQ(Voice::all()[0]->clip()->length(), 0.5f);
    EXPECT_EQ(Voice::all()[0]->clip()->samples().back(), -0.5f);
    EXPECT_TRUE(host.stopAudio(1));
    EXPECT_FALSE(host.stopAudio(1));

    host.playAudio(1, 1);
    host.releaseAudios();
    runFrames();
    EXPECT_THAT(Voice::all(), testing::IsEmpty());
    EXPECT_FALSE(findComponent<AudioSource>());
}

TEST(SoundStreams, AnOggLoopRepeatsSampleForSample) {
    const auto clip = shippedClip("effects/decide.ogg");
    const std::vector<float> once = clip->samples();
    ASSERT_EQ(std::ssize(once), clip->format().frames);

    SoundStream stream(clip, clip->format().rate);
    stream.control(1, true, false);
    std::vector<std::int16_t> stereo(once.size() * 2 * 3);
    stream.fill(stereo);
    for (size_t i = 0; i < stereo.size(); ++i) {
        // The clip is mono, so both samples of stereo frame i / 2 come from the same place in it,
        // which wraps round for the three rounds.
        ASSERT_NEAR(stereo[i], once[i / 2 % once.size()] * 32767, 2) << i;
    }
}

TEST(SoundStreams, AHeldStreamFadesOutAndKeepsItsPlace) {
    SoundStream stream(steadyClip(1, 8000, 22050), SoundDevice::rate);
    const auto nextTenth = [&](bool holds) {
        std::vector<std::int16_t> stereo(SoundDevice::rate / 10 * 2);
        stream.control(0.5f, false, holds);
        stream.fill(stereo);
        // The sample in the middle of the tenth. While the stream fades out it is at half of 4000.
        return stereo[stereo.size() / 2];
    };
    EXPECT_NEAR(nextTenth(false), 4000, 40);
    EXPECT_NEAR(nextTenth(true), 2000, 40);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(nextTenth(true), 0);
    }
    // The 20 silent tenths use up nothing: one tenth played and one faded, so eight remain of the
    // second. The bound of 1900 leaves room for a fade back in.
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(nextTenth(false), 1900);
    }
    EXPECT_EQ(nextTenth(false), 0);
    EXPECT_TRUE(stream.hasRunOut());
}

class Speaker : public Audio {
protected:
    ~Speaker() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Waits until the recorded mix has settled on that level.
    bool comesToPlay(SoundDevice& device, int level) const {
        // Tries for about ten seconds, as the device writes in its own time. A file still too
        // short for one sample fails the read and counts as not settled.
        for (int tries = 0; tries < 1000; ++tries) {
            device.sync();
            std::int16_t last = 0;
            std::ifstream mix(recording, std::ios::binary);
            if (mix.seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&last), 2) && std::abs(last - level) < 20) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::filesystem::path recording = folder.path() / "mix.raw";
};

TEST_F(Speaker, TheMixFollowsTheVoices) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    SoundDevice device;
    source->setClip(steadyClip(0.1));
    source->setLoops(true);
    source->play();
    source->playOneShot(steadyClip(60, 2000));
    // 8000 from the loop and 2000 from the one-shot. Half volume gives 5000, and without the
    // loop's clip 1000 remains.
    EXPECT_TRUE(comesToPlay(device, 10000));
    source->setVolume(0.5f);
    EXPECT_TRUE(comesToPlay(device, 5000));
    device.setPaused(true);
    EXPECT_TRUE(comesToPlay(device, 0));
    device.setPaused(false);
    EXPECT_TRUE(comesToPlay(device, 5000));
    source->setClip(nullptr);
    EXPECT_TRUE(comesToPlay(device, 1000));
    source->pause();
    EXPECT_TRUE(comesToPlay(device, 0));
}

TEST_F(Speaker, WithoutADeviceThereIsOneWarningAndTheSameTiming) {
    // SDL has no driver of this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    SoundDevice device;
    source->playOneShot(steadyClip(1));
    runSeconds(0.9);
    device.sync();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre(HasSubstr("no sound device")));
}

} // namespace
} // namespace casebook::test
