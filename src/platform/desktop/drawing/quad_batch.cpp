/*
 * Gathers quads as plain triangles and draws them in one call, for as long as the texture and the
 * way of sampling it stay the same. `add` draws the previous group when either changes, so the
 * last group waits until the caller runs `flush`. Quads reach the screen in the order they were
 * added, on which blending relies.
 */
#include "platform/desktop/drawing/quad_batch.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = clipPosition;
    uv = cornerUv;
    color = cornerColor;
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv) * color;
})";

} // namespace

QuadBatch::QuadBatch() : program_(vertexShader, fragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::setVertexInput(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clipPosition));
    gl::setVertexInput(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::setVertexInput(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(nearest_, filter, GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(nearest_, wrap, GL_CLAMP_TO_EDGE);
    }
}

void QuadBatch::add(GLuint texture, bool isExact, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    if (texture != texture_ || isExact != isExact_) {
        flush();
        texture_ = texture;
        isExact_ = isExact;
    }
    // Corners a, b, c and d become the triangles a-b-c and a-c-d, which share the diagonal a-c.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void QuadBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    program_.use();
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Sampler 0 leaves the filter and wrapping to the texture's own parameters.
    glBindSampler(0, isExact_ ? GLuint{nearest_} : 0);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // A bound sampler would override the parameters of textures that others draw with from this
    // unit.
    glBindSampler(0, 0);
    vertices_.clear();
}

} // namespace platform
