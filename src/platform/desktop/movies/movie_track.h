#pragma once

extern "C" {
#include <libavutil/frame.h>
}

#include <filesystem>
#include <memory>
#include <stdexcept>

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;

namespace platform {

/// Says what is wrong with a movie; whoever reports it adds the file's name.
class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Passes on the result of a call to the movie libraries, or throws the error that it stands for.
int checkMovieCall(int result);

/// Decodes the pictures or the sound of an MP4 file, frame by frame.
class MovieTrack {
public:
    MovieTrack(const std::filesystem::path& file, AVMediaType type);

    /// Whether the file has a track of this type.
    bool exists() const { return decoder_ != nullptr; }
    /// Null at the end. The frame lasts until the next call.
    const AVFrame* nextFrame();
    /// When the latest frame gives way to the one after it, in seconds.
    double frameEnd() const;

private:
    struct Free {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    void feedDecoder();

    std::unique_ptr<AVFormatContext, Free> file_;
    std::unique_ptr<AVCodecContext, Free> decoder_;
    std::unique_ptr<AVPacket, Free> packet_;
    std::unique_ptr<AVFrame, Free> frame_;
    int stream_ = 0;
};

} // namespace platform
