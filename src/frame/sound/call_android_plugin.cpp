/*
 * Passes sound operations on to the one native audio host and turns clips into the integer samples
 * it takes. Registering by name loads the clip, converts it to 16 bits and then goes the same way
 * as registering raw samples.
 */
#include "frame/sound/call_android_plugin.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/native_audio_host.h"
#include "platform/scenes/content.h"

#include <algorithm>

namespace casebook {
namespace {

platform::NativeAudioHost& host() {
    return platform::NativeAudioHost::instance();
}

// Clamping comes before the cast, as a float outside the integer type's range has no defined
// conversion. The cast cuts off the fraction: at 16 bits 0.5 gives 16383 and -1 gives -32767. For
// unsigned samples the lower bound is 0, so at 8 bits -0.5 gives 0 and 1 gives 127.
template <class Sample>
std::vector<Sample> quantised(const platform::AudioClip& clip, float fullScale) {
    constexpr float lowest = std::is_signed_v<Sample> ? -1 : 0;
    const std::vector<float> samples = clip.samples();
    std::vector<Sample> wave(samples.size());
    std::ranges::transform(samples, wave.begin(), [&](float sample) {
        return static_cast<Sample>(std::fmin(std::fmax(sample, lowest), 1.0f) * fullScale);
    });
    return wave;
}

} // namespace

void CallAndroidPlugin::initialize() {
    host();
}

void CallAndroidPlugin::initializeAudios(int audio_num) {
    host().initializeAudios(audio_num);
}

void CallAndroidPlugin::releaseAudios() {
    host().releaseAudios();
}

void CallAndroidPlugin::registerAudio(int track_id, std::span<const std::int16_t> waveData, float volume,
                                      int samplingrate, int chanelcount) {
    host().registerAudio16Bit(track_id, waveData, volume, samplingrate, chanelcount);
}

// The sampling rate and channel count are the caller's and are not read from the clip.
void CallAndroidPlugin::registerAudio(int track_id, std::string_view waveName, float volume, int samplingrate,
                                      int channnelcount) {
    const auto clip = platform::loadAsset<platform::AudioClip>(waveName);
    // The converted wave is a temporary, so the span passed on is valid only during this call.
    registerAudio(track_id, createNativeAudioWave16Bit(*clip), volume, samplingrate, channnelcount);
}

void CallAndroidPlugin::playAudio(int track_id) {
    host().playAudio(track_id);
}

void CallAndroidPlugin::playAudio(int track_id, float volume) {
    host().playAudio(track_id, volume);
}

bool CallAndroidPlugin::stopAudio(int track_id) {
    return host().stopAudio(track_id);
}

void CallAndroidPlugin::stopAllAudio() {
    host().stopAllAudio(true);
}

std::vector<std::int16_t> CallAndroidPlugin::createNativeAudioWave16Bit(const platform::AudioClip& clip) {
    return quantised<std::int16_t>(clip, 32767);
}

std::vector<std::uint8_t> CallAndroidPlugin::createNativeAudioWave8Bit(const platform::AudioClip& clip) {
    return quantised<std::uint8_t>(clip, 127);
}

} // namespace casebook
