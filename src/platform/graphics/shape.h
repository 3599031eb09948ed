#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// A lit solid. Cylinders and cones stand along y; a quad lies in x and y and is seen from both sides.
class Shape final : public Renderer {
public:
    ShapeKind Kind = ShapeKind::Box;
    Vec3 Size{1};
    /// From the object's position to the shape's middle.
    Vec3 Offset{0};
    /// How often the picture repeats across each face.
    Vec2 Tiling{1};
    /// From 0, lit by the lights, to 1, shining in its own colour.
    float Glow = 0;
    /// Turns about its own y axis to face whichever camera draws it, so that a flat figure is never seen edge on.
    bool FacesCamera = false;

    void describe(Fields& fields) override;

    Bounds localBounds() const override;
    Vec3 sortingPoint() const override { return object().pointToWorld(Offset); }
    void record(std::vector<DrawItem>& items, const Lens& lens) const override;
};

} // namespace platform
