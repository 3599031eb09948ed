#pragma once

#include "platform/world/geometry.h"

#include <span>

namespace platform {

/// Where a camera stands and how it projects, for a screen of any shape.
struct Lens {
    Mat4 view{1}; ///< From the world to the camera's space.
    bool orthographic = true;
    float halfHeight = 320;
    float fieldOfView = 60;
    float nearPlane = 0;
    float farPlane = 1000;

    Mat4 worldToClip(Vec2 screen) const;
    float depthOf(Vec3 world) const;
    /// Pixels from the bottom left in x and y; in z the distance in front of the camera.
    Vec3 worldToScreen(Vec3 world, Vec2 screen) const;
    Vec3 screenToWorld(Vec3 point, Vec2 screen) const;
    /// How many pixels a world unit covers at that depth.
    float pixelsPerUnit(float depth, Vec2 screen) const;

    bool operator==(const Lens&) const = default;
};

/// Whether points in clip coordinates, the corners of what holds a thing, all lie beyond one side of the view, so that
/// none of the thing can be seen.
bool liesOutsideView(std::span<const Vec4> corners);

} // namespace platform
