#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/draw_list.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>

namespace platform {

class PictureTextures;

/// Draws lit shapes, with whatever depth test and blending are set.
class ShapePainter {
public:
    explicit ShapePainter(PictureTextures& pictures) : pictures_(pictures) {}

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

    /// Every pixel pays for what the shader can do, so there is one for each number of lamps, with and without a
    /// picture.
    struct Shader {
        Shader(std::size_t lamps, bool pictured);
        /// Loads the pass's light and view once a pass, and the lamps whenever they change. Leaves the program in use.
        void light(const Lighting& lighting, const Mat4& toClip, std::uint64_t pass, Lamps lamps);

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
        std::optional<Lamps> litBy;
    };

    /// A lamp dies away at its range, so those whose range misses the shape's bounds add nothing to any of its pixels.
    Lamps lampsReaching(const Mat4& toWorld) const;

    PictureTextures& pictures_;
    std::map<std::pair<ShapeKind, int>, Mesh> meshes_;
    std::map<std::pair<std::size_t, bool>, Shader> shaders_;
    const Lighting* lighting_ = nullptr;
    Mat4 worldToClip_{1};
    std::uint64_t pass_ = 0;
};

} // namespace platform
