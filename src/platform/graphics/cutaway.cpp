/*
 * Compares, in the camera's space, where the wall stands with where its z points; edge-on, at
 * zero, it stays.
 */
#include "platform/graphics/cutaway.h"

#include "platform/graphics/lens.h"
#include "platform/world/scene_object.h"

namespace platform {

bool Cutaway::isInTheWayOf(const Lens& lens) const {
    const Vec3 fromEye = lens.view * Vec4(object().position(), 1);
    const Vec3 outward = lens.view * Vec4(object().forward(), 0);
    return dot(fromEye, outward) < 0;
}

} // namespace platform
