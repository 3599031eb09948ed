#include "platform/world/box_collider.h"

#include "platform/scenes/fields.h"
#include "platform/world/roster.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace platform {

void BoxCollider::describe(Fields& fields) {
    fields("Center", Center)("Size", Size);
}

void BoxCollider::enabled() {
    Roster<BoxCollider>::join(*this);
}

void BoxCollider::disabled() {
    Roster<BoxCollider>::leave(*this);
}

std::optional<float> BoxCollider::distanceAlong(const Ray& ray) const {
    // A pose is affine, so its matrix is undone by undoing its upper 3 x 3 alone, at a third of the cost.
    const Mat4 toWorld = object().localToWorld();
    if (glm::determinant(glm::mat3(toWorld)) == 0) {
        return std::nullopt;
    }
    // The direction is not normalised in local space, so distances along the ray stay those of the world.
    const Mat4 toLocal = glm::affineInverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - Center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 half = glm::abs(Size) / 2.0f;

    float entry = -unlimited;
    float exit = unlimited;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            const float a = (-half[axis] - origin[axis]) / direction[axis];
            const float b = (half[axis] - origin[axis]) / direction[axis];
            entry = glm::max(entry, glm::min(a, b));
            exit = glm::min(exit, glm::max(a, b));
        } else if (glm::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<RayHit> castRay(const Ray& ray, float length, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : Roster<BoxCollider>::members()) {
        if (!layers.contains(collider->object().layer())) {
            continue;
        }
        const auto distance = collider->distanceAlong(ray);
        if (distance && *distance <= length && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider->object(), ray.pointAt(*distance), *distance};
        }
    }
    return nearest;
}

} // namespace platform
