#pragma once

#include "platform/desktop/drawing/gl_objects.h"

namespace platform {

/// Softens the stairs along the edges of a picture drawn with one sample a pixel. It looks for the direction in which
/// the brightness changes least, and blends along it, so that flat areas and the middle of textures stay sharp.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Fills the viewport of the bound framebuffer, whose lower left corner is `corner`, with the picture of that
    /// viewport's size, smoothed.
    void paint(GLuint picture, glm::ivec2 corner);

private:
    gl::Program program_;
    gl::VertexArray layout_;
    GLint corner_;
};

} // namespace platform
