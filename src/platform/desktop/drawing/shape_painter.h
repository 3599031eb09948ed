#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/draw_list.h"

#include <map>

namespace platform {

class PictureTextures;

/// Draws lit shapes, with whatever depth test and blending are set.
class ShapePainter {
public:
    explicit ShapePainter(PictureTextures& pictures) : pictures_(pictures) {}

    void beginPass(const Lighting& lighting, const Mat4& worldToClip);
    /// Whether the item is a shape that hides what is behind it.
    bool isSolid(const DrawItem& item);
    void paint(const DrawItem& item, const DrawnShape& shape, const Lens& lens, Vec2 screen);

private:
    struct Mesh {
        Mesh(ShapeKind kind, int steps);

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei indexCount;
    };

    /// Every pixel pays for what the shader can do, so there is one for each number of lamps, with and without a
    /// picture.
    struct Shader {
        Shader(std::size_t lamps, bool pictured);
        void setScene(const Lighting& lighting, const Mat4& worldToClip) const;

        gl::Program program;
        GLint toWorld;
        GLint normalToWorld;
        GLint color;
        GLint tiling;
        GLint glow;
    };

    const Shader& shader(bool pictured);

    PictureTextures& pictures_;
    std::map<std::pair<ShapeKind, int>, Mesh> meshes_;
    std::map<std::pair<std::size_t, bool>, Shader> shaders_;
    std::size_t lamps_ = 0;
};

} // namespace platform
