#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/drawing/image.h"

#include <glm/vec4.hpp>

#include <vector>

namespace platform {

/// Collects flat, textured quads and draws those that share a texture in one call.
class QuadBatch {
public:
    struct Vertex {
        glm::vec4 clipPosition;
        glm::vec2 uv;
        Pixel color; ///< Multiplied by its alpha.
    };

    QuadBatch();

    /// The corners go round the quad. `isExact` says that each of its pixels shows one texel whole, so that the nearest
    /// texel, which a software rasterizer finds in a fraction of the time, is the one that filtering would give.
    void add(GLuint texture, bool isExact, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Draws what has been collected. Call it before any drawing state changes.
    void flush();

private:
    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    gl::Sampler nearest_;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    bool isExact_ = false;
};

} // namespace platform
