#pragma once

#include "platform/audio/audio_clip.h"

#include <atomic>

struct _SDL_AudioStream;

namespace platform {

/// Decodes a clip into 16-bit stereo as the device asks for it. `fill` runs on the device's thread, the rest on the
/// game's. It starts out held.
class SoundStream {
public:
    SoundStream(std::shared_ptr<const AudioClip> clip, int deviceRate);

    /// A stream that is told to hold fades out within one buffer, and keeps its place.
    void control(float volume, bool loops, bool holds);
    bool isHeld() const { return holds_ && gain_ <= 0; }
    bool hasRunOut() const { return hasRunOut_; }

    /// Writes over `output`, which comes silent.
    void fill(std::span<std::int16_t> output);

private:
    bool decodeMore();

    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<SoundDecoder> decoder_;
    std::unique_ptr<_SDL_AudioStream, void (*)(_SDL_AudioStream*)> converter_;
    bool hasBegun_ = false;

    std::atomic<float> volume_ = 0;
    std::atomic<bool> loops_ = false;
    std::atomic<bool> holds_ = true;
    /// The volume that the last buffer ended on.
    std::atomic<float> gain_ = 0;
    std::atomic<bool> hasRunOut_ = false;
};

} // namespace platform
