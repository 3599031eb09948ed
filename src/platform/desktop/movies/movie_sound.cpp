/*
 * Decodes a movie's whole audio track into memory up front, then lets SDL_mixer's music hook copy
 * it out buffer by buffer. The constructor fills the bytes before it registers the callback, so
 * the sound thread never sees the vector change. After that the two threads share only the atomic
 * pause flag; the position belongs to the callback.
 */
#include "platform/desktop/movies/movie_sound.h"

#include "platform/desktop/movies/movie_libraries.h"
#include "platform/desktop/movies/movie_track.h"
#include "platform/desktop/sound_device.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace platform {
namespace {

// Two channels of 2 bytes make 4, so one second at 44100 Hz takes 176,400 bytes.
constexpr std::size_t bytesPerSample = 2 * sizeof(std::int16_t);

/// The whole sound in the device's format.
std::vector<std::uint8_t> decode(const std::filesystem::path& file) {
    const auto freeResampler = [](SwrContext* resampler) { av().swr_free(&resampler); };
    const auto freeFrame = [](AVFrame* frame) { av().av_frame_free(&frame); };
    const std::unique_ptr<SwrContext, decltype(freeResampler)> resampler(av().swr_alloc());
    const std::unique_ptr<AVFrame, decltype(freeFrame)> converted(av().av_frame_alloc());

    std::vector<std::uint8_t> bytes;
    MovieTrack track(file, AVMEDIA_TYPE_AUDIO);
    while (const AVFrame* frame = track.nextFrame()) {
        // Unref also wipes the fields, so they are set again for each frame; the conversion then
        // allocates a fresh buffer.
        av().av_frame_unref(converted.get());
        av().av_channel_layout_default(&converted->ch_layout, 2);
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SoundDevice::rate;
        checkMovieCall(av().swr_convert_frame(resampler.get(), converted.get(), frame));
        bytes.insert(bytes.end(), converted->data[0], converted->data[0] + converted->nb_samples * bytesPerSample);
    }
    return bytes;
}

} // namespace

MovieSound::MovieSound(const std::filesystem::path& file, const SoundDevice& device) {
    if (device.isOpen()) {
        bytes_ = decode(file);
        Mix_HookMusic(fill, this);
    }
}

MovieSound::~MovieSound() {
    // Unhooking takes the mixer's lock, so no callback still reads the bytes when they are freed.
    Mix_HookMusic(nullptr, nullptr);
}

void MovieSound::fill(void* self, std::uint8_t* output, int byteCount) {
    MovieSound& sound = *static_cast<MovieSound*>(self);
    if (!sound.isPaused_) {
        // With 4096 bytes asked for and 1000 left, 1000 are copied; from then on the count is 0
        // and the output stays untouched.
        const std::size_t count = std::min<std::size_t>(byteCount, sound.bytes_.size() - sound.position_);
        std::copy_n(sound.bytes_.data() + sound.position_, count, output);
        sound.position_ += count;
    }
}

} // namespace platform
