#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Space is left-handed: x right, y up, z away from the viewer.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr Quat noRotation{1, 0, 0, 0};

/// Degrees, applied about z, then x, then y. A positive x angle looks down, a positive y angle turns right.
Quat rotationFromAngles(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 anglesOf(Quat rotation);
Quat rotationAbout(Vec3 axis, float degrees);
/// The rotation that turns z into `forward`, with y as near to `up` as it can be.
Quat rotationTowards(Vec3 forward, Vec3 up = {0, 1, 0});

/// Of length 1, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 vector);
/// Equal but for rounding.
bool isNear(Vec3 a, Vec3 b);

/// From `from` at 0 to `to` at 1, and no further.
template <class T>
T blend(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * glm::max(fraction, 0.0f);
}

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
};

inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color transparent{0, 0, 0, 0};

constexpr Color withAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// `x` and `y` are the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

} // namespace platform
