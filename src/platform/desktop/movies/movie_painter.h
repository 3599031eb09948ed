#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/movies/movie_track.h"

#include <vector>

struct SwsContext;

namespace platform {

/// Draws a movie's pictures into the current OpenGL context: as large as fits, on black. Throws `MovieError`.
class MoviePainter {
public:
    explicit MoviePainter(const std::filesystem::path& file);

    /// Draws the picture that belongs to `seconds`, which must not go back. False once the movie is over.
    bool paint(double seconds, glm::ivec2 windowSize);

private:
    bool advanceTo(double seconds);
    void upload(const AVFrame& frame);

    MovieTrack track_;
    const AVFrame* frame_;
    bool isUploaded_ = false;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
    std::vector<std::uint8_t> pixels_;
    gl::Program program_;
    gl::VertexArray noVertices_;
    gl::Texture texture_;
};

} // namespace platform
