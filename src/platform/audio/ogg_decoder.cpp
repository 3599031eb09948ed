/*
 * Decodes Ogg Vorbis from memory through libvorbisfile. The bytes are wrapped in a `FILE` stream
 * and read in place, so they must outlive the decoder. The constructor reads the format of the
 * first stream, and `read` turns the library's separate channels into interleaved samples.
 */
#include "platform/audio/sound_decoder.h"

#include <cstdio>
#include <stdexcept>

#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

class OggDecoder final : public SoundDecoder {
public:
    explicit OggDecoder(std::span<const char> file) {
        // The cast is needed only for the signature: mode "r" never writes to the buffer.
        std::FILE* stream = fmemopen(const_cast<char*>(file.data()), file.size(), "r");
        if (!stream || ov_open(stream, &vorbis_, nullptr, 0) != 0) {
            // After a failed `ov_open` the stream still belongs to the caller. After a successful
            // one it belongs to `vorbis_`, and `ov_clear` closes it.
            if (stream) {
                std::fclose(stream);
            }
            throw std::runtime_error("it is neither WAV nor Ogg Vorbis");
        }
        const vorbis_info& info = *ov_info(&vorbis_, 0);
        format_ = {static_cast<int>(info.rate), info.channels, ov_pcm_total(&vorbis_, 0)};
    }

    // A copy would share the library's state and clear it a second time.
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder() override { ov_clear(&vorbis_); }

    std::size_t read(std::span<float> samples) override {
        float** channels = nullptr;
        int link = 0;
        // The library counts frames, not samples: room for 4096 samples holds 2048 stereo frames.
        const long frames =
            ov_read_float(&vorbis_, &channels, static_cast<int>(samples.size()) / format_.channels, &link);
        if (link != 0) { // Further streams chained to the first may have another format.
            return 0;
        }
        std::size_t count = 0;
        // A negative result means an error; the loop is then skipped and 0 returned, which callers
        // take as the end.
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < format_.channels; ++channel) {
                // Stereo comes out as left 0, right 0, left 1, right 1.
                samples[count++] = channels[channel][frame];
            }
        }
        return count;
    }

    // The position is in bytes, so 0 is the start of the file.
    void rewind() override { ov_raw_seek(&vorbis_, 0); }

private:
    OggVorbis_File vorbis_{};
};

} // namespace

std::unique_ptr<SoundDecoder> openOgg(std::span<const char> file) {
    return std::make_unique<OggDecoder>(file);
}

} // namespace platform
