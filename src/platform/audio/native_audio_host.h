#pragma once

#include "platform/world/handle.h"

#include <cstdint>
#include <map>
#include <span>

namespace platform {

class AudioSource;

/// The host's own sound interface: 16-bit clips on numbered tracks. Here each track is a sound source that outlasts
/// the scenes. A call for a track that does not exist does nothing.
class NativeAudioHost {
public:
    static NativeAudioHost& instance();

    /// Makes room for the tracks from 0 up to `count`, in place of any earlier ones.
    void initializeAudios(int count);
    void releaseAudios();
    /// `samples` are interleaved. An impossible rate or number of channels is reported, and leaves the track as it was.
    void registerAudio16Bit(int track, std::span<const std::int16_t> samples, float volume, int rate, int channels);

    /// From its beginning, at the volume it was registered with.
    void playAudio(int track);
    void playAudio(int track, float volume);
    /// Whether the track was sounding.
    bool stopAudio(int track);
    /// Stopping is always immediate here.
    void stopAllAudio(bool immediately);

private:
    struct Track {
        Handle<AudioSource> source;
        float volume = 1;
    };

    int trackCount_ = 0;
    std::map<int, Track> tracks_;
};

} // namespace platform
