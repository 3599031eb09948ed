#pragma once

#include "platform/desktop/drawing/flat_painter.h"
#include "platform/desktop/drawing/gui_painter.h"
#include "platform/desktop/drawing/picture_textures.h"
#include "platform/desktop/drawing/shape_painter.h"

#include <optional>
#include <span>

namespace platform {

/// Draws what the cameras see, then the GUI, with OpenGL ES 3. The context must be current for the painter's whole
/// life.
class Painter {
public:
    /// Draws the scene as it stands into the bound framebuffer, which has the size of `Screen::windowSize()` and
    /// needs neither depth nor samples. It stays bound, with the whole window as its viewport and all tests off.
    void paintFrame();

private:
    /// The part of a framebuffer that a picture fills.
    struct Target {
        GLuint framebuffer;
        glm::ivec2 corner;
        glm::ivec2 size;

        void bind() const;
    };

    /// Where shapes are drawn: with depth, and with several samples a pixel for smooth edges.
    struct Stage {
        explicit Stage(glm::ivec2 size);

        gl::Canvas resolved;
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
        gl::Framebuffer framebuffer;
        /// What `resolved` shows. A room mostly stands still, and is then not drawn again.
        std::vector<DrawPass> passes;
    };

    void paint(const DrawList& list, const Target& target);
    void paintRenderTextures(const DrawList& list, glm::ivec2 size);
    void paintOnStage(std::span<const DrawPass> passes, glm::ivec2 size);
    void paintPass(const DrawPass& pass, const Target& target);
    void paintSolids(const DrawPass& pass, const Target& target);
    void paintItem(const DrawItem& item, const Lens& lens, const Target& target);
    void clipTo(const DrawItem* item, const Lens& lens, const Target& target);

    PictureTextures pictures_;
    FlatPainter flats_{pictures_};
    ShapePainter shapes_{pictures_};
    GuiPainter gui_;
    std::optional<Stage> stage_;
    std::map<std::shared_ptr<const DrawList>, gl::Canvas> renderTextures_;
    Mat4 worldToClip_{1};
    glm::ivec4 scissor_{0};
};

} // namespace platform
