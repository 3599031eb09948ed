/*
 * Plays the pictures of a movie into a window, keeping one decoded frame at a time. `paint` first
 * moves on to the frame due at the given time, then converts and uploads it if it is new, and
 * draws it centred on black. Time only runs forwards: an earlier time shows the current frame
 * again.
 */
#include "platform/desktop/movies/movie_painter.h"

#include "platform/desktop/movies/movie_libraries.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The four corners come from the vertex number alone, as (0, 0), (1, 0), (0, 1) and (1, 1). The
// height is flipped because the first row of a frame is its top.
constexpr std::string_view vertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0.0, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = vec4(texture(picture, uv).rgb, 1.0); })";

double aspectOf(const AVFrame& frame) {
    // A ratio of 0 means unknown and counts as square pixels. A frame of 720 by 576 with pixels of
    // 16:15 gives 4:3.
    const double pixelAspect = frame.sample_aspect_ratio.num > 0 ? av_q2d(frame.sample_aspect_ratio) : 1;
    return pixelAspect * frame.width / frame.height;
}

glm::ivec2 fit(double aspect, glm::ivec2 room) {
    // An aspect of 2 in a room of 1000 by 800 is limited by the width and gives 1000 by 500.
    const double height = std::min<double>(room.y, room.x / aspect);
    return {std::lround(height * aspect), std::lround(height)};
}

} // namespace

MoviePainter::MoviePainter(const std::filesystem::path& file)
    : track_(file, AVMEDIA_TYPE_VIDEO), frame_(track_.nextFrame()), converter_(nullptr, av().sws_freeContext),
      program_(vertexShader, fragmentShader) {
    if (!frame_) {
        throw MovieError("it has no pictures");
    }
}

bool MoviePainter::paint(double seconds, glm::ivec2 windowSize) {
    if (!advanceTo(seconds)) {
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    if (!std::exchange(isUploaded_, true)) {
        upload(*frame_);
    }
    // A scissor left on would also cut the clearing, which must reach the bars beside the picture.
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
        glDisable(feature);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const glm::ivec2 size = fit(aspectOf(*frame_), windowSize);
    const glm::ivec2 corner = (windowSize - size) / 2;
    glViewport(corner.x, corner.y, size.x, size.y);
    program_.use();
    glBindVertexArray(noVertices_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return true;
}

bool MoviePainter::advanceTo(double seconds) {
    // Frames whose time has passed are decoded but never uploaded. After the last one `frame_`
    // stays null, and `paint` keeps returning false.
    while (frame_ && track_.frameEnd() <= seconds) {
        frame_ = track_.nextFrame();
        isUploaded_ = false;
    }
    return frame_ != nullptr;
}

void MoviePainter::upload(const AVFrame& frame) {
    // The call reuses or frees the old context, so ownership is given up first.
    converter_.reset(av().sws_getCachedContext(converter_.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter_) {
        throw MovieError("its pixel format is unknown");
    }
    const int* colors = av().sws_getCoefficients(frame.colorspace);
    constexpr int unchanged = 1 << 16;
    av().sws_setColorspaceDetails(converter_.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0,
                                  unchanged, unchanged);

    // The converter writes whole blocks of pixels, so the rows are padded.
    const int rowLength = FFALIGN(frame.width, 16);
    pixels_.resize(std::size_t{4} * rowLength * frame.height);
    std::uint8_t* const planes[4] = {pixels_.data()};
    const int strides[4] = {4 * rowLength};
    checkMovieCall(av().sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));

    // OpenGL must skip the padding: a width of 1910 has rows of 1920 pixels. The setting is
    // global, so it is put back for other textures.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    texture_ = gl::makeTexture({frame.width, frame.height}, pixels_.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace platform
