/*
 * Draws the scene, or whatever a caller draws, into a canvas in memory and reads it back as an
 * image, through an EGL context that has no surface. The context comes first and goes last, since
 * the painter and the canvas hold OpenGL objects that are made and freed while it is current. Each
 * drawing makes it current again, so another context may be used in between.
 */
#include "platform/desktop/drawing/offscreen.h"

#include "platform/desktop/drawing/painter.h"
#include "platform/graphics/screen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

EGLDisplay openDisplay() {
    gl::preferCardLikeTextureFiltering();
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

/// The display is never closed: other contexts may share it, and closing it would unload the driver.
struct Offscreen::Context {
    Context() : display(openDisplay()) {
        constexpr std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
        }
        // A failed initialization leaves the context at its default, so both failures end here.
        if (context == EGL_NO_CONTEXT) {
            throw std::runtime_error("cannot draw: OpenGL ES 3 is not available");
        }
        makeCurrent();
    }

    ~Context() {
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void makeCurrent() const { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

struct Offscreen::Drawing {
    Drawing(std::optional<Smoothing> smoothing, Pace pace, std::optional<Lamplight> lamplight)
        : painter(smoothing, pace, lamplight) {}

    Painter painter;
    gl::Canvas canvas{{1, 1}};
};

// The header declares the context before the drawing, so it is current when the painter asks
// OpenGL for its renderer. The exact pace makes a look-up wait for its picture, where the live one
// may show another size of it.
Offscreen::Offscreen(std::optional<Smoothing> smoothing, std::optional<Pace> pace, std::optional<Lamplight> lamplight)
    : context_(std::make_unique<Context>()),
      drawing_(std::make_unique<Drawing>(smoothing, pace.value_or(Pace::Exact), lamplight)) {}

// The members go after this body, the drawing first, so its objects are freed in the right
// context.
Offscreen::~Offscreen() {
    context_->makeCurrent();
}

Image Offscreen::capture(const std::function<void()>& drawOver) {
    return render(Screen::windowSize(), [&] {
        drawing_->painter.paintFrame();
        if (drawOver) {
            drawOver();
        }
    });
}

const Painter& Offscreen::painter() const {
    return drawing_->painter;
}

Image Offscreen::render(glm::ivec2 size, const std::function<void()>& draw) {
    context_->makeCurrent();
    gl::Canvas& canvas = drawing_->canvas;
    if (canvas.size != size) {
        canvas = gl::Canvas(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glViewport(0, 0, size.x, size.y);
    draw();

    Image image{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    // Reads the framebuffer that is bound now, so `draw` must leave the canvas bound.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace platform
