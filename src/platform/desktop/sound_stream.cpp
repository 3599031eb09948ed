/*
 * Converts a clip's decoded floats to 16-bit stereo at the device's rate through an SDL audio
 * stream, and scales them by a gliding volume. `control` merely stores its wishes in atomics,
 * which `fill` picks up with the next buffer. `fill` answers through `gain_` and `hasRunOut_`,
 * which the game's thread can poll.
 */
#include "platform/desktop/sound_stream.h"

#include <SDL.h>

#include <array>
#include <cmath>

namespace platform {

// Without a converter the stream counts as run out from the start, so `fill` never uses the null
// pointer.
SoundStream::SoundStream(std::shared_ptr<const AudioClip> clip, int deviceRate)
    : clip_(std::move(clip)), decoder_(clip_->newDecoder()),
      converter_(
          SDL_NewAudioStream(AUDIO_F32SYS, clip_->format().channels, clip_->format().rate, AUDIO_S16SYS, 2, deviceRate),
          &SDL_FreeAudioStream),
      hasRunOut_(!converter_) {}

void SoundStream::control(float volume, bool loops, bool holds) {
    volume_ = volume;
    loops_ = loops;
    holds_ = holds;
}

void SoundStream::fill(std::span<std::int16_t> output) {
    if (hasRunOut_ || isHeld()) {
        return;
    }
    const int bytes = static_cast<int>(output.size_bytes());
    while (SDL_AudioStreamAvailable(converter_.get()) < bytes && decodeMore()) {
    }
    const bool isLast = SDL_AudioStreamGet(converter_.get(), output.data(), bytes) < bytes;

    // A sudden change of volume would click. The start needs no ramp, and would lose its attack by one.
    const float to = holds_ ? 0 : volume_.load();
    // Told to hold at volume 0.8, one buffer glides from 0.8 towards 0; the next call finds the
    // stream held and returns early.
    const float from = std::exchange(hasBegun_, true) ? gain_.load() : to;
    for (size_t i = 0; i < output.size(); ++i) {
        const float gain = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(output.size()));
        output[i] = static_cast<std::int16_t>(output[i] * gain);
    }
    gain_ = to;
    hasRunOut_ = isLast;
}

bool SoundStream::decodeMore() {
    std::array<float, 2048> samples{};
    size_t count = decoder_->read(samples);
    // Rewinds once only, so an empty clip ends instead of looping for ever.
    if (count == 0 && loops_) {
        decoder_->rewind();
        count = decoder_->read(samples);
    }
    if (count == 0) {
        // Releases the last samples, which the converter holds back while it waits for more input.
        SDL_AudioStreamFlush(converter_.get());
        return false;
    }
    return SDL_AudioStreamPut(converter_.get(), samples.data(), static_cast<int>(count * sizeof(float))) == 0;
}

} // namespace platform
