#include "platform/world/geometry.h"

#include <cmath>

namespace platform {
namespace {

constexpr float tiny = 1e-5f;

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding must not turn an angle of 0 into one of nearly 360.
    return degrees < -1e-3f ? degrees + 360 : glm::max(degrees, 0.0f);
}

} // namespace

Quat rotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quat rotationFromAngles(Vec3 degrees) {
    return rotationAbout({0, 1, 0}, degrees.y) * rotationAbout({1, 0, 0}, degrees.x) *
           rotationAbout({0, 0, 1}, degrees.z);
}

Vec3 anglesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = wrapDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) {
        // Looking straight up or down, a turn and a roll are the same thing.
        return {pitch, wrapDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, wrapDegrees(std::atan2(forward.x, forward.z)), wrapDegrees(std::atan2(right.y, up.y))};
}

Quat rotationTowards(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3(0)) {
        return noRotation;
    }
    const Vec3 right = normalized(cross(up, forward));
    if (right == Vec3(0)) {
        // `up` says nothing when it lies along `forward`: take the smallest turn that gets there.
        return Quat(Vec3(0, 0, 1), forward);
    }
    return glm::quat_cast(glm::mat3(right, cross(forward, right), forward));
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size < tiny ? Vec3(0) : vector / size;
}

bool isNear(Vec3 a, Vec3 b) {
    return distance(a, b) <= tiny * glm::max(1.0f, length(a));
}

} // namespace platform
