#pragma once

#include "platform/world/geometry.h"

namespace platform {

/// The point of a sprite or a text that lies on its object's position.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The rectangle of that size whose anchor point is `at`.
inline Rect anchoredRect(Anchor anchor, Vec2 size, Vec2 at = Vec2(0)) {
    const int column = static_cast<int>(anchor) % 3;
    const int rowFromBottom = 2 - static_cast<int>(anchor) / 3;
    const Vec2 corner = at - size * Vec2(column, rowFromBottom) / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace platform
