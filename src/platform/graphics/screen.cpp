/*
 * Derives the game's picture from the window size on every call, so nothing needs updating when
 * the window changes.
 */
#include "platform/graphics/screen.h"

#include "platform/base/per_run.h"

namespace platform {
namespace {

struct ScreenState {
    glm::ivec2 window = Screen::designSize;
    Orientation orientation = Orientation::Landscape;
};

} // namespace

glm::ivec2 Screen::size() {
    const glm::ivec2 window = windowSize();
    // A 900 by 1000 window gives 900 by 600, and 1920 by 1080 keeps its 1080.
    return {window.x, glm::clamp(window.x * 2 / 3, 1, window.y)};
}

glm::ivec2 Screen::windowSize() {
    return perRun<ScreenState>().window;
}

void Screen::setWindowSize(glm::ivec2 size) {
    // At least 1 a side, which keeps the bounds of the clamp in size in order.
    perRun<ScreenState>().window = glm::max(size, 1);
}

glm::ivec2 Screen::corner() {
    return (windowSize() - size()) / 2;
}

Vec2 Screen::fromWindow(Vec2 point) {
    // Flips y, then takes off the lower bar: in a 900 by 1000 window, y 300 becomes 700 and then
    // 500.
    return Vec2(point.x, static_cast<float>(windowSize().y) - point.y) - Vec2(corner());
}

Orientation Screen::orientation() {
    return perRun<ScreenState>().orientation;
}

void Screen::setOrientation(Orientation orientation) {
    perRun<ScreenState>().orientation = orientation;
}

} // namespace platform
