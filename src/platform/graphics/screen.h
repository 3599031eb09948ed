#pragma once

#include "platform/world/geometry.h"

namespace platform {

enum class Orientation { Landscape, AutoRotation };

/// The picture that the game sees. It fills the window, unless that is narrower than 3:2 and gets bars above and
/// below. Its pixels count from the bottom left.
class Screen {
public:
    using Size = glm::ivec2;

    static constexpr Vec2 designSize{960, 640};

    static Size size();
    static int width() { return size().x; }
    static int height() { return size().y; }

    /// The design size until it is set.
    static Size windowSize();
    static void setWindowSize(Size size);
    /// Where the picture begins within the window, from the bottom left.
    static glm::ivec2 corner();
    /// The screen point under a window point, which counts from the top left.
    static Vec2 fromWindow(Vec2 point);

    /// What the game allows the device to do. A window stays as the user has shaped it.
    static Orientation orientation();
    static void setOrientation(Orientation orientation);
};

} // namespace platform
