#pragma once

#include "platform/audio/sound_decoder.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ContentFile;

/// A WAV or Ogg Vorbis sound. It stays in memory as it was stored, and is decoded only while it is heard.
class AudioClip {
public:
    static std::shared_ptr<const AudioClip> load(const ContentFile& file);
    /// From interleaved samples. Throws `std::runtime_error` for an impossible rate or number of channels.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::span<const std::int16_t> samples,
                                                        int rate, int channels);

    /// The path of its file within the content folder.
    const std::string& name() const { return name_; }
    const SoundFormat& format() const { return format_; }
    /// In seconds.
    float length() const { return static_cast<float>(format_.frames) / static_cast<float>(format_.rate); }

    /// Decodes all of it: the channels interleaved, full scale at 1, which a sample may exceed.
    std::vector<float> samples() const;
    /// The clip must outlive it.
    std::unique_ptr<SoundDecoder> newDecoder() const { return open_(bytes_); }

private:
    using Opener = std::function<std::unique_ptr<SoundDecoder>(std::span<const char>)>;

    AudioClip(std::string name, std::string bytes, Opener open);

    std::string name_;
    std::string bytes_;
    Opener open_;
    SoundFormat format_;
};

} // namespace platform
