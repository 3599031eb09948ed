/*
 * Builds clips from a content file or from raw samples, and decodes them on demand. Both ways
 * store the bytes together with a function that opens a decoder on them, so the rest of the class
 * need not know the format.
 */
#include "platform/audio/audio_clip.h"

#include "platform/scenes/content.h"

#include <array>

namespace platform {

// Opening a decoder for `format_` also tests the data, and throws if it is unusable. Members are
// initialized in the order of their declaration, so `format_` must stay declared after `bytes_`
// and `open_`.
AudioClip::AudioClip(std::string name, std::string bytes, Opener open)
    : name_(std::move(name)), bytes_(std::move(bytes)), open_(std::move(open)), format_(newDecoder()->format()) {}

std::shared_ptr<const AudioClip> AudioClip::load(const ContentFile& file) {
    std::string bytes = file.readAll();
    // A WAV file begins with "RIFF"; whatever does not is tried as Ogg Vorbis.
    const auto open = bytes.starts_with("RIFF") ? &openWav : &openOgg;
    try {
        return std::make_shared<AudioClip>(AudioClip(file.name, std::move(bytes), open));
    } catch (const std::runtime_error& error) {
        throw ContentError(platform::format("the sound \"{}\" cannot be decoded: {}", file.name, error.what()));
    }
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::span<const std::int16_t> samples,
                                                        int rate, int channels) {
    std::string bytes;
    for (const std::int16_t sample : samples) {
        // Low byte first: 0x1234 is stored as 34 12.
        bytes += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    }
    // Raw samples have no header, so the opener carries the rate and the number of channels.
    const auto open = [rate, channels](std::span<const char> data) { return openPcm16(data, rate, channels); };
    return std::make_shared<AudioClip>(AudioClip(std::move(name), std::move(bytes), open));
}

std::vector<float> AudioClip::samples() const {
    const auto decoder = newDecoder();
    std::vector<float> samples;
    std::array<float, 4096> piece{};
    // A count of 0 marks the end. The last piece is usually shorter than the buffer, so only
    // `count` values are taken.
    while (const size_t count = decoder->read(piece)) {
        samples.insert(samples.end(), piece.begin(), piece.begin() + count);
    }
    return samples;
}

} // namespace platform
