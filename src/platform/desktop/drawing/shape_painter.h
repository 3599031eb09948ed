#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/draw_list.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>

namespace platform {

class PictureTextures;

/// Where a lamp's light on a shape is worked out.
enum class Lamplight {
    /// At each pixel, which a graphics card does well.
    EachPixel,
    /// At the corners of a shape, and blended between them, for each lamp that lies far from the shape for the
    /// distance between its corners; at each pixel for the others. A software rasterizer pays for a lamp at each pixel.
    AtCorners,
};

/// Draws lit shapes, with whatever depth test and blending are set.
class ShapePainter {
public:
    /// A round shape's outline strays at most `outlineStraying` pixels from the true one.
    ShapePainter(PictureTextures& pictures, Lamplight lamplight, float outlineStraying)
        : pictures_(pictures), lamplight_(lamplight), outlineStraying_(outlineStraying) {}

    void beginPass(const Lighting& lighting, const Mat4& worldToClip);
    /// Whether the item is a shape that hides what is behind it.
    bool isSolid(const DrawItem& item);
    /// False if a shape placed by `toWorld` lies wholly outside the pass's view: a rasterizer would still shade its
    /// corners and clip each of its triangles.
    bool isInView(const Mat4& toWorld) const;
    void paint(const DrawItem& item, const DrawnShape& shape, const Lens& lens, Vec2 screen);

private:
    struct Mesh {
        Mesh(ShapeKind kind, int steps);

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei indexCount;
    };

    /// Which of the pass's lamps reach a shape.
    using Lamps = std::bitset<Lighting::mostLamps>;
    /// Which of them light it at its corners, and which at each pixel.
    struct LampsBy {
        Lamps corners;
        Lamps pixels;

        bool operator==(const LampsBy&) const = default;
    };

    /// Every pixel pays for what the shader can do, so there is one for each number of lamps at the corners and at the
    /// pixels, with and without a picture.
    struct Variant {
        std::size_t cornerLamps;
        std::size_t pixelLamps;
        bool pictured;

        auto operator<=>(const Variant&) const = default;
    };

    struct Shader {
        explicit Shader(const Variant& variant);
        /// Loads the pass's light and view once a pass, and the lamps whenever they change. Leaves the program in use.
        void light(const Lighting& lighting, const Mat4& toClip, std::uint64_t pass, LampsBy lamps);

        gl::Program program;
        GLint toWorld;
        GLint normalToWorld;
        GLint color;
        GLint tiling;
        GLint glow;
        GLint worldToClip;
        GLint sky;
        GLint ground;
        std::vector<GLint> sunDirection;
        std::vector<GLint> sunColor;
        std::vector<GLint> lampPlace;
        std::vector<GLint> lampColor;
        std::uint64_t litPass = 0;
        std::optional<LampsBy> litBy;
    };

    /// A lamp dies away at its range, so those whose range misses the shape's bounds add nothing to any of its pixels.
    Lamps lampsReaching(const Mat4& toWorld) const;
    /// Splits the lamps into those that may light the shape at its corners and the others.
    LampsBy lampsBy(const DrawnShape& shape, const Mat4& toWorld, int steps, Lamps lamps) const;

    PictureTextures& pictures_;
    Lamplight lamplight_;
    float outlineStraying_;
    std::map<std::pair<ShapeKind, int>, Mesh> meshes_;
    std::map<Variant, Shader> shaders_;
    const Lighting* lighting_ = nullptr;
    Mat4 worldToClip_{1};
    std::uint64_t pass_ = 0;
};

} // namespace platform
