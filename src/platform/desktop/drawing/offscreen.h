#pragma once

#include "platform/desktop/drawing/image.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Painter;
enum class Smoothing;
enum class Pace;
enum class Lamplight;

/// An OpenGL ES context that needs no display, for screenshots, tests and benchmarks.
class Offscreen {
public:
    /// Makes the context current. Throws when the machine has no OpenGL ES 3. The renderer's own smoothing and
    /// lamplight, and the exact pace, unless told.
    explicit Offscreen(std::optional<Smoothing> smoothing = {}, std::optional<Pace> pace = {},
                       std::optional<Lamplight> lamplight = {});
    ~Offscreen();

    /// The scene as it stands, at the window's size, under whatever `drawOver` adds.
    Image capture(const std::function<void()>& drawOver = {});
    /// What `draw` leaves in the bound framebuffer, which has that size.
    Image render(glm::ivec2 size, const std::function<void()>& draw);

    const Painter& painter() const;

private:
    struct Context;
    struct Drawing;

    std::unique_ptr<Context> context_;
    std::unique_ptr<Drawing> drawing_;
};

} // namespace platform
