#pragma once

#include "platform/world/scene_object.h"

#include <limits>
#include <optional>

namespace platform {

/// A box that rays can hit, in its object's local space. It may be flat.
class BoxCollider final : public Component {
public:
    Vec3 Center{0};
    Vec3 Size{1};

    void describe(Fields& fields) override;

    /// How far along the ray the box begins. A ray that starts inside does not hit it.
    std::optional<float> distanceAlong(const Ray& ray) const;

private:
    void enabled() override;
    void disabled() override;
};

struct RayHit {
    Handle<SceneObject> object;
    Vec3 point;
    float distance;
};

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// The nearest enabled collider on an active object.
std::optional<RayHit> castRay(const Ray& ray, float length = unlimited, LayerMask layers = LayerMask::all());

} // namespace platform
