#pragma once

#include "platform/graphics/draw_list.h"

#include <vector>

namespace platform {

/// The triangles of a shape within the unit cube; each is clockwise when seen from outside.
struct ShapeMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    /// A round shape has that many steps around; it must be an even number.
    ShapeMesh(ShapeKind kind, int steps);

    /// How far from its middle a mesh placed by `toWorld` reaches at most.
    static float reach(const Mat4& toWorld);

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

} // namespace platform
