/*
 * Turns a shape into one draw item, unless a Cutaway above it is in the camera's way.
 */
#include "platform/graphics/shape.h"

#include "platform/graphics/cutaway.h"
#include "platform/scenes/fields.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace platform {

void Shape::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("Kind", Kind)("Size", Size)("Offset", Offset)("Tiling", Tiling)("Glow", Glow)("FacesCamera", FacesCamera);
}

Bounds Shape::localBounds() const {
    // A quad has no depth, whatever Size.z says.
    const Vec3 half = glm::abs(Size) * Vec3(0.5f, 0.5f, Kind == ShapeKind::Quad ? 0 : 0.5f);
    return {Offset - half, Offset + half};
}

void Shape::record(std::vector<DrawItem>& items, const Lens& lens) const {
    if (const auto wall = object().getAbove<Cutaway>(); wall && wall->isInTheWayOf(lens)) {
        return;
    }
    DrawItem& item = items.emplace_back(blankItem());
    item.toWorld = glm::translate(item.toWorld, Offset);
    if (FacesCamera) {
        // The last column of the inverse is the camera's place in the shape's own space. Its
        // height is ignored, and a camera on the negative z side needs no turn.
        const Vec3 eye = glm::inverse(lens.view * item.toWorld)[3];
        item.toWorld = glm::rotate(item.toWorld, std::atan2(-eye.x, -eye.z), Vec3(0, 1, 0));
    }
    // Comes last so that it acts first: Size stretches neither the offset nor the turn.
    item.toWorld = glm::scale(item.toWorld, Size);
    item.what = DrawnShape{Kind, picture(), Tiling, Glow};
}

} // namespace platform
