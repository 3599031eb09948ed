#pragma once

#include "platform/desktop/drawing/edge_smoother.h"
#include "platform/desktop/drawing/flat_painter.h"
#include "platform/desktop/drawing/gui_painter.h"
#include "platform/desktop/drawing/picture_textures.h"
#include "platform/desktop/drawing/shape_painter.h"

#include <optional>
#include <span>

namespace platform {

/// How the edges of shapes are smoothed.
enum class Smoothing {
    /// Several samples a pixel, which a graphics card does well.
    Multisampled,
    /// One sample, and a filter over the finished picture. A software rasterizer pays for each sample as for a pixel.
    Filtered,
};

/// Draws what the cameras see, then the GUI, with OpenGL ES 3. The context must be current for the painter's whole
/// life.
class Painter {
public:
    /// Filtered, with lamps lit at corners, on a software rasterizer, and multisampled, with lamps lit at each pixel,
    /// elsewhere, unless told.
    explicit Painter(std::optional<Smoothing> smoothing = {}, Pace pace = Pace::Live,
                     std::optional<Lamplight> lamplight = {});

    /// Draws the scene as it stands into the bound framebuffer, which has the size of `Screen::windowSize()` and
    /// needs neither depth nor samples. It stays bound, with the whole window as its viewport and all tests off.
    void paintFrame();

    const PictureTextures& pictures() const { return pictures_; }

private:
    /// The part of a framebuffer that a picture fills.
    struct Target {
        GLuint framebuffer;
        glm::ivec2 corner;
        glm::ivec2 size;

        void bind() const;
    };

    /// Where shapes are drawn, with depth.
    struct Stage {
        Stage(glm::ivec2 size, Smoothing smoothing);

        Smoothing smoothing;
        /// Filtered: as drawn, for the filter to read. Multisampled: resolved from the samples.
        gl::Canvas picture;
        /// Filtered: the picture smoothed, once the room stands still.
        std::optional<gl::Canvas> smoothed;
        bool isSmoothed = false;
        /// Multisampled: the samples.
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
        gl::Framebuffer framebuffer;
        /// What `picture` shows. A room mostly stands still, and is then not drawn again.
        std::vector<DrawPass> passes;
    };

    bool prepare(const DrawList& list, glm::ivec2 size);
    void paint(const DrawList& list, const Target& target);
    void paintRenderTextures(const DrawList& list, glm::ivec2 size);
    void paintRenderTextures(std::span<const std::shared_ptr<const DrawList>> lists, glm::ivec2 size);
    /// True if the stage was drawn anew.
    bool paintOnStage(std::span<const DrawPass> passes, glm::ivec2 size);
    void showStage(const Target& target, bool isNew);
    void paintPass(const DrawPass& pass, const Target& target);
    void paintSolids(const DrawPass& pass, const Target& target);
    void paintItem(const DrawItem& item, const Lens& lens, const Target& target);
    void clipTo(const DrawItem* item, const Lens& lens, const Target& target);
    void sendSome();
    void waitForSending();

    /// A software rasterizer starts drawing only once it is told to.
    bool isSoftware_;
    Smoothing smoothing_;
    /// How many shapes are sent to the rasterizer at a time; 0 leaves it to the driver.
    int shapesASending_;
    int unsentShapes_ = 0;
    /// The last part of a room that was sent, until it is drawn.
    GLsync sending_ = nullptr;
    PictureTextures pictures_;
    FlatPainter flats_{pictures_};
    EdgeSmoother edges_;
    ShapePainter shapes_;
    GuiPainter gui_;
    /// A shape that hides what is behind it, with the depth of the back of its bounds.
    struct Solid {
        float back;
        const DrawItem* item;
    };
    std::vector<Solid> solids_;
    std::optional<Stage> stage_;
    std::map<std::shared_ptr<const DrawList>, gl::Canvas> renderTextures_;
    Mat4 worldToClip_{1};
    glm::ivec4 scissor_{0};
};

} // namespace platform
