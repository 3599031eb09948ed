#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class AudioClip;
}

namespace casebook {

/// The bridge to the host's own sound interface, which plays 16-bit clips on numbered tracks, past the game's sound
/// player and its volumes.
struct CallAndroidPlugin {
    /// Binds the host. Every operation does so when it has not been done.
    static void initialize();

    static void initializeAudios(int audio_num);
    static void releaseAudios();

    /// The channels of `waveData` are interleaved.
    static void registerAudio(int track_id, std::span<const std::int16_t> waveData, float volume, int samplingrate,
                              int chanelcount);
    /// `waveName` is the path of a sound file of the content.
    static void registerAudio(int track_id, std::string_view waveName, float volume, int samplingrate,
                              int channnelcount);

    static void playAudio(int track_id);
    static void playAudio(int track_id, float volume);
    static bool stopAudio(int track_id);
    static void stopAllAudio();

    // All samples of the clip, interleaved. What lies beyond full scale is clamped.
    static std::vector<std::int16_t> createNativeAudioWave16Bit(const platform::AudioClip& clip);
    /// Keeps only the positive half of the wave.
    static std::vector<std::uint8_t> createNativeAudioWave8Bit(const platform::AudioClip& clip);
};

} // namespace casebook
