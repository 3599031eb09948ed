/*
 * Maps points between the world, the screen and clip space. Both screen conversions use the scale
 * of `pixelsPerUnit` around the screen's centre, so that with the same lens and screen size one
 * undoes the other.
 */
#include "platform/graphics/lens.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace platform {

bool liesOutsideView(std::span<const Vec4> corners) {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (const Vec4& corner : corners) {
        allBelow = allBelow && glm::lessThan(Vec3(corner), Vec3(-corner.w));
        allAbove = allAbove && glm::greaterThan(Vec3(corner), Vec3(corner.w));
    }
    // One side must have every corner beyond it: corners beyond different sides do not count as
    // outside, while an empty span does.
    return glm::any(allBelow || allAbove);
}

Mat4 Lens::worldToClip(Vec2 screen) const {
    const float aspect = screen.x / screen.y;
    if (orthographic) {
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane) * view;
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * view;
}

float Lens::depthOf(Vec3 world) const {
    return (view * Vec4(world, 1)).z;
}

Vec3 Lens::worldToScreen(Vec3 world, Vec2 screen) const {
    const Vec3 seen = view * Vec4(world, 1);
    // A point level with the eye has no image; one just in front of it keeps the result finite.
    const float depth = seen.z == 0 ? 1e-6f : seen.z;
    return {screen / 2.0f + Vec2(seen) * pixelsPerUnit(depth, screen), seen.z};
}

Vec3 Lens::screenToWorld(Vec3 point, Vec2 screen) const {
    return glm::inverse(view) * Vec4((Vec2(point) - screen / 2.0f) / pixelsPerUnit(point.z, screen), point.z, 1);
}

float Lens::pixelsPerUnit(float depth, Vec2 screen) const {
    // At 600 pixels high and 90 degrees, a depth of 10 gives 300 / (10 * 1) = 30 pixels per unit;
    // an orthographic lens ignores the depth.
    return screen.y / 2 / (orthographic ? halfHeight : depth * std::tan(glm::radians(fieldOfView) / 2));
}

} // namespace platform
