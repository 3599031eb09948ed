/*
 * Builds the vertices and indices of a shape by bending flat grids of cells into faces, discs,
 * walls and spheres. A grid asks a function for the vertex at each of its points, and the
 * constructor appends as many grids as the shape needs. Axes are left-handed with the front
 * towards negative z, which the cross products and the turning direction rely on for clockwise
 * triangles.
 */
#include "platform/desktop/drawing/shape_mesh.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace platform {
namespace {

using Vertex = ShapeMesh::Vertex;

constexpr float pi = std::numbers::pi_v<float>;
constexpr Vec3 up(0, 1, 0);

/// Adds a grid of cells. Seen from outside, the first parameter of `at` runs right and the second up, from 0 to 1.
void addSheet(ShapeMesh& mesh, int columns, int rows, const std::function<Vertex(Vec2)>& at) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = static_cast<int>(mesh.vertices.size());
            // The row above is not there yet, but its place is known. With one column and one row,
            // the first cell gives 0, 2, 3 and 0, 3, 1.
            const int above = here + columns + 1;
            mesh.vertices.push_back(at(Vec2(column, row) / Vec2(columns, rows)));
            if (row < rows && column < columns) {
                for (const int index : {here, above, above + 1, here, above + 1, here + 1}) {
                    mesh.indices.push_back(static_cast<std::uint16_t>(index));
                }
            }
        }
    }
}

void addFace(ShapeMesh& mesh, Vec3 normal, float distance) {
    // The top and bottom need another upward direction, since a cross product of parallel vectors
    // is zero and would collapse the face.
    const Vec3 faceUp = normal.y == 0 ? up : Vec3(0, 0, normal.y);
    const Vec3 right = glm::cross(normal, faceUp);
    addSheet(mesh, 1, 1, [&](Vec2 uv) -> Vertex {
        return {normal * distance + right * (uv.x - 0.5f) + faceUp * (uv.y - 0.5f), normal, uv};
    });
}

/// Half way round is the front, so that a picture's seam lies at the back.
Vec3 outward(float turn) {
    return {-std::sin(2 * pi * turn), 0, std::cos(2 * pi * turn)};
}

void addDisc(ShapeMesh& mesh, int steps, Vec3 normal) {
    addSheet(mesh, steps, 1, [&](Vec2 at) -> Vertex {
        // One edge of the sheet shrinks to the middle of the disc. It is the upper edge for a disc
        // that faces up and the lower one otherwise, which keeps the triangles clockwise from
        // outside.
        const Vec3 position = (normal + outward(at.x) * (normal.y > 0 ? 1 - at.y : at.y)) / 2.0f;
        return {position, normal, Vec2(position.x, position.z) + 0.5f};
    });
}

/// `taper` is the share of its width that the wall has lost at the top.
void addRoundWall(ShapeMesh& mesh, int steps, float taper, int rows) {
    addSheet(mesh, steps, rows, [&](Vec2 uv) -> Vertex {
        const Vec3 out = outward(uv.x);
        return {out * (1 - taper * uv.y) / 2.0f + up * (uv.y - 0.5f), glm::normalize(out + up * taper / 2.0f), uv};
    });
}

void addSphere(ShapeMesh& mesh, int steps) {
    addSheet(mesh, steps, steps / 2, [](Vec2 uv) -> Vertex {
        const Vec3 normal = outward(uv.x) * std::sin(pi * uv.y) - up * std::cos(pi * uv.y);
        return {normal / 2.0f, normal, uv};
    });
}

} // namespace

ShapeMesh::ShapeMesh(ShapeKind kind, int steps) {
    switch (kind) {
        case ShapeKind::Box:
            for (const Vec3 axis : {Vec3(1, 0, 0), up, Vec3(0, 0, 1)}) {
                addFace(*this, axis, 0.5f);
                addFace(*this, -axis, 0.5f);
            }
            break;
        case ShapeKind::Cylinder:
            addRoundWall(*this, steps, 0, 1);
            addDisc(*this, steps, up);
            addDisc(*this, steps, -up);
            break;
        case ShapeKind::Cone:
            addRoundWall(*this, steps, 1, 2);
            addDisc(*this, steps, -up);
            break;
        case ShapeKind::Sphere: addSphere(*this, steps); break;
        case ShapeKind::Quad:
            // Two faces lie back to back in one plane, so that the quad survives culling from
            // either side.
            addFace(*this, Vec3(0, 0, -1), 0);
            addFace(*this, Vec3(0, 0, 1), 0);
            break;
    }
}

float ShapeMesh::reach(const Mat4& toWorld) {
    // No corner lies further out than half the three sides laid end to end. The unit cube gives
    // 1.5, while its corners are about 0.87 away.
    return (glm::length(Vec3(toWorld[0])) + glm::length(Vec3(toWorld[1])) + glm::length(Vec3(toWorld[2]))) / 2;
}

} // namespace platform
