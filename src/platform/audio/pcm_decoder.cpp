/*
 * Decodes uncompressed sound, either a WAV file or bare 16-bit samples, into interleaved floats.
 * `openWav` searches the file's chunks for the layout and the sample bytes, `openPcm16` is given
 * both, and each hands them to a `PcmDecoder`. The decoder copies no bytes: it keeps a view of the
 * caller's data and a frame counter, from which `read` works out where to go on. Bad headers throw
 * while the sound is being opened.
 */
#include "platform/audio/sound_decoder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

using Bytes = std::span<const char>;

// The first byte is the lowest: 0x34 0x12 gives 0x1234. It takes four bytes at most, as a fifth
// would be shifted by the full width of the result.
std::uint32_t littleEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    }
    return value;
}

struct PcmLayout {
    int rate = 0;
    int channels = 0;
    std::size_t sampleSize = 2;
    bool isFloat = false;
};

class PcmDecoder final : public SoundDecoder {
public:
    PcmDecoder(Bytes data, PcmLayout layout) : data_(data), layout_(layout) {
        if (layout.rate < 1000 || layout.rate > 384000 || layout.channels < 1 || layout.channels > 8) {
            throw std::runtime_error("its rate or its number of channels is impossible");
        }
        // A float has to fill the 32-bit word that it is cast from, while an integer may take one
        // to four bytes of it.
        if (layout.isFloat ? layout.sampleSize != 4 : layout.sampleSize < 1 || layout.sampleSize > 4) {
            throw std::runtime_error("its sample size is not supported");
        }
        // The division drops a partial frame at the end: 10 bytes of 16-bit stereo make 2 frames.
        // The checks above keep the divisor from being zero.
        format_ = {layout.rate, layout.channels, static_cast<std::int64_t>(data.size() / frameSize())};
    }

    std::size_t read(std::span<float> samples) override {
        // Counts in whole frames: room for 7 stereo samples takes 3 frames, which is 6 samples.
        // Once all frames are read this is 0, and so is the result.
        const auto frames = std::min(std::ssize(samples) / format_.channels, format_.frames - frame_);
        const auto filled = samples.first(frames * format_.channels);
        Bytes next = data_.subspan(frame_ * frameSize());
        for (float& sample : filled) {
            sample = toFloat(littleEndian(next.first(layout_.sampleSize)));
            next = next.subspan(layout_.sampleSize);
        }
        frame_ += frames;
        return filled.size();
    }

    void rewind() override { frame_ = 0; }

private:
    std::size_t frameSize() const { return layout_.sampleSize * layout_.channels; }

    float toFloat(std::uint32_t bits) const {
        if (layout_.isFloat) {
            return std::bit_cast<float>(bits);
        }
        if (layout_.sampleSize == 1) {
            bits ^= 0x80; // Only 8-bit samples are unsigned.
        }
        // The shift moves the sample's sign bit to bit 31, so one scale serves every size: the
        // 16-bit 0x4000 becomes 0x40000000, which gives 0.5.
        return static_cast<float>(static_cast<std::int32_t>(bits << (32 - 8 * layout_.sampleSize))) * 0x1p-31f;
    }

    Bytes data_;
    PcmLayout layout_;
    std::int64_t frame_ = 0;
};

/// A chunk that claims more than the file holds ends with the file, as those of streaming recorders do.
Bytes findChunk(Bytes file, std::string_view name) {
    constexpr std::size_t fileHeader = 12, chunkHeader = 8;
    for (std::size_t at = fileHeader; at + chunkHeader <= file.size();) {
        // The loop's condition leaves room for the chunk's header, so this subtraction cannot
        // wrap.
        const auto size = std::min<std::size_t>(littleEndian(file.subspan(at + 4, 4)), file.size() - at - chunkHeader);
        if (std::string_view(&file[at], 4) == name) {
            return file.subspan(at + chunkHeader, size);
        }
        // A chunk of odd size is followed by a padding byte that its size leaves out: size 5 moves
        // on by 8 + 5 + 1 = 14.
        at += chunkHeader + size + size % 2;
    }
    throw std::runtime_error("it is not a complete WAV file");
}

PcmLayout readLayout(Bytes chunk) {
    enum Encoding : std::uint32_t { Integer = 1, Float = 3, Extended = 0xfffe };
    const auto field = [chunk](std::size_t offset, std::size_t size) {
        if (offset + size > chunk.size()) {
            throw std::runtime_error("its format is cut short");
        }
        return littleEndian(chunk.subspan(offset, size));
    };
    // `Extended` only says that the real encoding stands further on, at offset 24, so such a chunk
    // must have at least 26 bytes.
    const auto encoding = field(0, 2) == Extended ? field(24, 2) : field(0, 2);
    if (encoding != Integer && encoding != Float) {
        throw std::runtime_error("compressed WAV files are not supported");
    }
    // Bits are rounded up to whole bytes: 12 bits give 19 / 8 = 2. A rate too large for an int
    // turns negative, which the decoder's constructor refuses.
    return {.rate = static_cast<int>(field(4, 4)),
            .channels = static_cast<int>(field(2, 2)),
            .sampleSize = (field(14, 2) + 7) / 8,
            .isFloat = encoding == Float};
}

} // namespace

std::unique_ptr<SoundDecoder> openWav(Bytes file) {
    const PcmLayout layout = readLayout(findChunk(file, "fmt "));
    return std::make_unique<PcmDecoder>(findChunk(file, "data"), layout);
}

std::unique_ptr<SoundDecoder> openPcm16(Bytes samples, int rate, int channels) {
    return std::make_unique<PcmDecoder>(samples, PcmLayout{.rate = rate, .channels = channels});
}

} // namespace platform
