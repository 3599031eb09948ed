/*
 * Casts a ray from a screen pixel through the spot's overlay camera and gives the object it hits
 * on one layer, or an empty handle. The two public functions differ only in that layer.
 */
#include "exploration/touch/tap_rays.h"

#include "exploration/spot_config.h"
#include "platform/graphics/camera.h"
#include "platform/world/box_collider.h"

namespace casebook {
namespace {

Handle<SceneObject> objectAt(Vec2 pixel, platform::Layer layer) {
    const auto hit = platform::castRay(SpotConfig::getOrthoCamera()->screenToRay(pixel), RAY_DISTANCE, layer);
    return hit ? hit->object : nullptr;
}

} // namespace

Handle<SceneObject> controlAt(Vec2 pixel) {
    return objectAt(pixel, platform::Layer("2D"));
}

Handle<SceneObject> touchableAt(Vec2 pixel) {
    return objectAt(pixel, platform::Layer("Touch"));
}

} // namespace casebook
