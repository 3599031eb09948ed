/*
 * Projects the bounds of a target's visible renderers onto the screen and joins them into one
 * rectangle, which can then be tested against another.
 */
#include "support/screen_extent.h"

#include "platform/graphics/renderer.h"

namespace casebook::test {

using namespace platform;

std::optional<Rect> screenExtentOf(const Target& target) {
    // Starts inside out, so that the first projected corner sets both ends. If min.x still exceeds
    // max.x at the end, no corner reached a camera.
    Vec2 min(1e9f), max(-1e9f);
    for (const auto& root : target.objects()) {
        for (const auto& renderer : root->getAllInTree<Renderer>()) {
            if (!renderer->isActiveAndEnabled() ||
                renderer->color().a * renderer->tint().a * renderer->opacity() < 0.01f) {
                continue;
            }
            const Bounds bounds = renderer->bounds();
            for (const Vec3 corner : {bounds.min, bounds.max}) {
                if (const auto pixel = pixelOf(corner, renderer->object())) {
                    min = glm::min(min, *pixel);
                    max = glm::max(max, *pixel);
                }
            }
        }
    }
    if (min.x > max.x) {
        return std::nullopt;
    }
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

bool overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely touch do not overlap: one from x = 0 with width 10 and one from x =
    // 10 fail at 10 < 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace casebook::test
