#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct SoundFormat {
    int rate = 0; ///< Frames a second. A frame is one sample of every channel.
    int channels = 0;
    std::int64_t frames = 0;
};

/// Turns a stored sound into samples, a piece at a time.
class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;

    const SoundFormat& format() const { return format_; }

    /// Fills the front of `samples` with whole frames, interleaved, full scale at 1. Returns how many samples that
    /// made: 0 at the end of the sound, or where it is damaged.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;

protected:
    SoundFormat format_;
};

// These read only the file's headers, and throw std::runtime_error if those are bad. `file` must outlive the decoder.
std::unique_ptr<SoundDecoder> openWav(std::span<const char> file);
std::unique_ptr<SoundDecoder> openOgg(std::span<const char> file);

/// The same for bare 16-bit little-endian samples.
std::unique_ptr<SoundDecoder> openPcm16(std::span<const char> samples, int rate, int channels);

} // namespace platform
