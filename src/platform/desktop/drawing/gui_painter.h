#pragma once

#include "platform/desktop/drawing/gl_objects.h"

#include <optional>

namespace platform {

/// Draws the latest pass of the immediate-mode GUI.
class GuiPainter {
public:
    GuiPainter();

    /// The viewport must be the game's screen, whose bottom left lies at `corner` of the bound framebuffer.
    void paint(glm::ivec2 corner);

private:
    void bindFonts();

    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::optional<gl::Texture> fonts_;
};

} // namespace platform
