/*
 * Draws one lit shape at a time with a mesh and a shader that are made on first need and then
 * kept. `beginPass` must come first, as it sets the light and view that the other steps read. For
 * a shape, `paint` finds the lamps that reach it, picks how finely to divide it, and splits the
 * lamps between its corners and its pixels. The numbers of lamps in that split choose the shader,
 * which reloads its uniforms when the pass or the lamps differ from what it last held.
 */
#include "platform/desktop/drawing/shape_painter.h"

#include "platform/desktop/drawing/picture_textures.h"
#include "platform/desktop/drawing/shape_mesh.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {
namespace {

// A lamp's light wraps a little round what it falls on, as if the walls threw some of it back. What the fragment shader
// needs of the shape reaches it as inputs, never as uniforms: a software rasterizer reads a uniform for each pixel
// apart, and an input once for many. So the way to each lamp that lights the shape at each pixel is blended between the
// corners, as the position would be, and the colour is passed on unchanged from the corners.
constexpr std::string_view lampLight = R"(
#define PIXEL_LAMPS (LAMPS - CORNER_LAMPS)
// Adds the light of a lamp that lies `toLamp.xyz` away, and whose reach ends at 1 / `toLamp.w`.
vec3 withLamp(vec3 light, vec3 normal, vec4 toLamp, vec3 color) {
    float distance = length(toLamp.xyz) + 1e-4;
    float reach = max(1.0 - distance * toLamp.w, 0.0);
    return light + color * (reach * reach * max(dot(normal, toLamp.xyz) / distance * 0.7 + 0.3, 0.0));
})";

// Corner lamps take the first places in the lamp arrays and pixel lamps the rest. The way to a
// lamp changes linearly with position, so blending it between corners is exact. The conditions
// keep out arrays of length zero, which GLSL does not allow.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec2 cornerUv;
uniform mat4 worldToClip, toWorld;
uniform mat3 normalToWorld;
uniform vec2 tiling;
uniform vec3 sky, ground, sunDirection[SUNS], sunColor[SUNS];
#if LAMPS > 0
uniform vec4 lampPlace[LAMPS];
uniform vec3 lampColor[LAMPS];
// The way from `position` to lamp `i`, and the inverse of its range.
vec4 toLamp(int i, vec3 position) { return vec4(lampPlace[i].xyz - position, lampPlace[i].w); }
#endif
uniform vec4 color;
uniform float glow;
out vec3 normal, cornerLight;
out vec2 uv;
flat out vec4 shapeColor;
flat out float shapeGlow;
#if PIXEL_LAMPS > 0
out vec4 toPixelLamp[PIXEL_LAMPS];
flat out vec3 pixelLampColor[PIXEL_LAMPS];
#endif
void main() {
    vec3 position = vec3(toWorld * vec4(cornerPosition, 1));
    normal = normalize(normalToWorld * cornerNormal);
    uv = cornerUv * tiling;
    cornerLight = mix(ground, sky, normal.y * 0.5 + 0.5);
    for (int i = 0; i < SUNS; ++i) {
        cornerLight += sunColor[i] * max(-dot(normal, sunDirection[i]), 0.0);
    }
#if CORNER_LAMPS > 0
    for (int i = 0; i < CORNER_LAMPS; ++i) {
        cornerLight = withLamp(cornerLight, normal, toLamp(i, position), lampColor[i]);
    }
#endif
#if PIXEL_LAMPS > 0
    for (int i = 0; i < PIXEL_LAMPS; ++i) {
        toPixelLamp[i] = toLamp(CORNER_LAMPS + i, position);
        pixelLampColor[i] = lampColor[CORNER_LAMPS + i];
    }
#endif
    shapeColor = color;
    shapeGlow = glow;
    gl_Position = worldToClip * vec4(position, 1);
})";

// Glow moves the light towards plain white, so at 1 the shape's colour passes through unchanged.
// The alpha is multiplied by 1 and takes no part in lighting.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
flat in vec4 shapeColor;
flat in float shapeGlow;
in vec3 normal, cornerLight;
in vec2 uv;
#if PIXEL_LAMPS > 0
in vec4 toPixelLamp[PIXEL_LAMPS];
flat in vec3 pixelLampColor[PIXEL_LAMPS];
#endif
out vec4 pixel;
void main() {
    vec3 light = cornerLight;
#if PIXEL_LAMPS > 0
    for (int i = 0; i < PIXEL_LAMPS; ++i) {
        light = withLamp(light, normal, toPixelLamp[i], pixelLampColor[i]);
    }
#endif
    pixel = shapeColor * vec4(mix(light, vec3(1), shapeGlow), 1);
#if PICTURED
    pixel *= texture(picture, uv);
#endif
})";

/// A lamp's light blended between corners that lie no further apart than a quarter of their distance from it stays
/// within about three levels in 255 of its light worked out at each pixel.
constexpr float cornerSpacingPerLampDistance = 0.25f;

// Both stages must be given the same numbers, or their lamp arrays would not match. The format
// `:d` writes the flag as 0 or 1, which `#if` can read.
std::string configured(std::string_view source, std::size_t cornerLamps, std::size_t pixelLamps, bool pictured) {
    return fmt::format("#define SUNS {}\n#define LAMPS {}\n#define CORNER_LAMPS {}\n#define PICTURED {:d}\n{}\n{}",
                       Lighting::mostSuns, cornerLamps + pixelLamps, cornerLamps, pictured, lampLight, source);
}

template <class T>
void fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

/// Turns normals as the inverse transpose does, but also for a shape that is squashed flat.
glm::mat3 normalMatrix(const glm::mat3& m) {
    // These columns are the inverse transpose times the determinant, so no division is needed.
    // With scales 2, 3 and 0, the normal along z becomes (0, 0, 6), where an inverse would not
    // exist. Lengths are wrong until the vertex shader normalizes them, and a negative determinant
    // flips the direction, which `paint` undoes.
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

/// Small triangles cost more than pixels do, so a round shape gets just enough steps to keep its outline within
/// `straying` pixels of the true one.
int stepsAround(const Mat4& toWorld, ShapeKind kind, const Lens& lens, Vec2 screen, float straying) {
    // Shapes without curves share one mesh each, kept under zero steps.
    if (kind == ShapeKind::Box || kind == ShapeKind::Quad) {
        return 0;
    }
    const float width =
        std::max({length(toWorld[0]), length(toWorld[2]), kind == ShapeKind::Sphere ? length(toWorld[1]) : 0});
    // A shape whose middle lies before the near plane or behind the viewer is measured as if it
    // were at that plane.
    const float radius = width / 2 * lens.pixelsPerUnit(std::max(lens.depthOf(toWorld[3]), lens.nearPlane), screen);
    constexpr int coarsest = 8, finest = 48;
    int steps = coarsest;
    // The middle of a straight edge strays from the circle by radius * (1 - cos(pi / steps)). For
    // a radius of 100 pixels and a limit of 0.5, 28 steps stray by 0.63 and 32 by 0.48, so 32 are
    // used. Going up by 4 keeps the number even, as `ShapeMesh` requires, and lets shapes of
    // similar size share a mesh.
    while (steps < finest && radius * (1 - std::cos(glm::pi<float>() / static_cast<float>(steps))) > straying) {
        steps += 4;
    }
    return steps;
}

/// How far apart a shape's neighbouring corners lie at most.
float cornerSpacing(ShapeKind kind, const Mat4& toWorld, int steps) {
    const Vec3 size(length(toWorld[0]), length(toWorld[1]), length(toWorld[2]));
    const float width = std::max(size.x, size.z);
    // The arc is a little longer than the straight edge, so this errs on the large side. Boxes and
    // quads come with zero steps, which must not be divided by.
    const float around = glm::pi<float>() * width / static_cast<float>(std::max(steps, 1));
    switch (kind) {
        case ShapeKind::Box: return std::max({size.x, size.y, size.z});
        case ShapeKind::Quad: return std::max(size.x, size.y);
        // The wall has one row over its full height, and the discs run from the middle straight to
        // the rim.
        case ShapeKind::Cylinder: return std::max({around, size.y, width / 2});
        case ShapeKind::Cone: return std::max({around, size.y / 2, width / 2});
        // Half as many rows as steps span half a turn, so corners are as far apart upwards as they
        // are around.
        case ShapeKind::Sphere: return glm::pi<float>() * std::max(width, size.y) / static_cast<float>(steps);
    }
    // An infinite spacing passes no test in `lampsBy`, so lamps would be worked out at each pixel.
    return std::numeric_limits<float>::infinity();
}

/// How near `point` comes to the box that bounds a shape. A quad is flat.
float distanceToBounds(ShapeKind kind, const Mat4& toWorld, Vec3 point) {
    const Vec3 middle(toWorld[3]);
    Vec3 nearest = middle;
    for (int axis = 0; axis < (kind == ShapeKind::Quad ? 2 : 3); ++axis) {
        const Vec3 side(toWorld[axis]);
        // A side squashed to nothing adds no extent, and skipping it avoids a division by zero.
        if (const float squared = glm::dot(side, side); squared > 0) {
            // The quotient is the point's place along the side, where the box runs from -0.5 to
            // 0.5. For a box 2 wide at the origin and a point at x = 3, it is 1.5, is cut to 0.5
            // and gives x = 1, a distance of 2. A point inside gets distance 0.
            nearest += side * std::clamp(glm::dot(point - middle, side) / squared, -0.5f, 0.5f);
        }
    }
    return glm::distance(nearest, point);
}

} // namespace

ShapePainter::Mesh::Mesh(ShapeKind kind, int steps) {
    using Vertex = ShapeMesh::Vertex;
    const ShapeMesh mesh(kind, steps);
    indexCount = static_cast<GLsizei>(mesh.indices.size());
    // The vertex array records the index buffer bound while it is bound itself, so it comes first,
    // and `paint` need bind nothing else.
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
    gl::setVertexInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::setVertexInput(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::setVertexInput(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

ShapePainter::Shader::Shader(const Variant& variant)
    : program(configured(vertexShader, variant.cornerLamps, variant.pixelLamps, variant.pictured),
              configured(fragmentShader, variant.cornerLamps, variant.pixelLamps, variant.pictured)),
      toWorld(program.uniform("toWorld")), normalToWorld(program.uniform("normalToWorld")),
      color(program.uniform("color")), tiling(program.uniform("tiling")), glow(program.uniform("glow")),
      worldToClip(program.uniform("worldToClip")), sky(program.uniform("sky")), ground(program.uniform("ground")) {
    const auto element = [this](const char* array, std::size_t i) {
        return program.uniform(fmt::format("{}[{}]", array, i).c_str());
    };
    for (std::size_t i = 0; i < Lighting::mostSuns; ++i) {
        sunDirection.push_back(element("sunDirection", i));
        sunColor.push_back(element("sunColor", i));
    }
    for (std::size_t i = 0; i < variant.cornerLamps + variant.pixelLamps; ++i) {
        lampPlace.push_back(element("lampPlace", i));
        lampColor.push_back(element("lampColor", i));
    }
}

void ShapePainter::Shader::light(const Lighting& lighting, const Mat4& toClip, std::uint64_t pass, LampsBy lamps) {
    program.use();
    // `pass_` is at least 1 after `beginPass`, so a new shader, whose `litPass` is 0, loads
    // everything on first use.
    if (litPass != pass) {
        glUniformMatrix4fv(worldToClip, 1, GL_FALSE, glm::value_ptr(toClip));
        glUniform3fv(sky, 1, glm::value_ptr(lighting.sky));
        glUniform3fv(ground, 1, glm::value_ptr(lighting.ground));
        for (std::size_t i = 0; i < Lighting::mostSuns; ++i) {
            // The shader adds up all its suns, so places left over are filled with black ones,
            // which also clears those of an earlier pass.
            const Lighting::Sun sun = i < lighting.suns.size() ? lighting.suns[i] : Lighting::Sun{Vec3(0), Vec3(0)};
            glUniform3fv(sunDirection[i], 1, glm::value_ptr(sun.direction));
            glUniform3fv(sunColor[i], 1, glm::value_ptr(sun.color));
        }
        litPass = pass;
        // The same bits may stand for other lamps in a new pass, so an equal set must not count as
        // loaded.
        litBy.reset();
    }
    if (litBy == lamps) {
        return;
    }
    litBy = lamps;
    std::size_t slot = 0;
    // The order matches the shader's. With lamps 2 and 5 at the corners and 0 at the pixels,
    // places 0, 1 and 2 hold lamps 2, 5 and 0. The shader was chosen by these very counts, so the
    // places suffice.
    for (const Lamps some : {lamps.corners, lamps.pixels}) {
        for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
            if (some.test(i)) {
                const Lighting::Lamp& lamp = lighting.lamps[i];
                glUniform4f(lampPlace[slot], lamp.position.x, lamp.position.y, lamp.position.z, 1 / lamp.range);
                glUniform3fv(lampColor[slot], 1, glm::value_ptr(lamp.color));
                ++slot;
            }
        }
    }
}

void ShapePainter::beginPass(const Lighting& lighting, const Mat4& worldToClip) {
    // Only the address is kept, so the lighting must outlive the drawing of the pass.
    lighting_ = &lighting;
    worldToClip_ = worldToClip;
    ++pass_;
}

bool ShapePainter::isInView(const Mat4& toWorld) const {
    const Mat4 toClip = worldToClip_ * toWorld;
    std::array<Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The three lowest bits of `i` choose the side on each axis: 5 is binary 101 and gives
        // (0.5, -0.5, 0.5).
        corners[i] = toClip * Vec4(Vec3(i & 1, i >> 1 & 1, i >> 2 & 1) - 0.5f, 1);
    }
    return !liesOutsideView(corners);
}

ShapePainter::Lamps ShapePainter::lampsReaching(const Mat4& toWorld) const {
    const float reach = ShapeMesh::reach(toWorld);
    Lamps lamps;
    for (std::size_t i = 0; i < lighting_->lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting_->lamps[i];
        // This tests a sphere around the shape, so it may let in a lamp that just misses; that
        // costs time but adds no light. A lamp index beyond `mostLamps` makes `set` throw.
        lamps.set(i, glm::distance(lamp.position, Vec3(toWorld[3])) < lamp.range + reach);
    }
    return lamps;
}

ShapePainter::LampsBy ShapePainter::lampsBy(const DrawnShape& shape, const Mat4& toWorld, int steps,
                                            Lamps lamps) const {
    if (lamplight_ != Lamplight::AtCorners || lamps.none()) {
        return {Lamps(), lamps};
    }
    const float spacing = cornerSpacing(shape.kind, toWorld, steps);
    Lamps corners;
    for (std::size_t i = 0; i < lighting_->lamps.size(); ++i) {
        // With corners 1 apart, a lamp must be at least 4 away from the bounds to be worked out at
        // them. One inside the bounds is at distance 0 and goes to the pixels.
        corners.set(i, lamps.test(i) &&
                           spacing <= cornerSpacingPerLampDistance *
                                          distanceToBounds(shape.kind, toWorld, lighting_->lamps[i].position));
    }
    return {corners, lamps & ~corners};
}

bool ShapePainter::isSolid(const DrawItem& item) {
    const auto* shape = std::get_if<DrawnShape>(&item.what);
    // The picture is asked for last, since that may have to wait for its decoding.
    return shape != nullptr && item.color.a >= 1 && !item.additive && pictures_.forShape(shape->picture).opaque;
}

void ShapePainter::paint(const DrawItem& item, const DrawnShape& shape, const Lens& lens, Vec2 screen) {
    // Mirroring turns clockwise triangles anticlockwise on screen, and turns the cross products in
    // `normalMatrix` inwards. Both are made up for here, by the sign and by the front face set
    // below.
    const bool mirrored = glm::determinant(glm::mat3(item.toWorld)) < 0;
    const glm::mat3 normalToWorld = normalMatrix(item.toWorld) * (mirrored ? -1.0f : 1.0f);
    const Color& c = item.color;
    // What glows fully shows its own colour whatever light falls on it.
    const Lamps lamps = shape.glow >= 1 ? Lamps() : lampsReaching(item.toWorld);
    const int steps = stepsAround(item.toWorld, shape.kind, lens, screen, outlineStraying_);
    const LampsBy by = lampsBy(shape, item.toWorld, steps, lamps);
    const Variant variant{by.corners.count(), by.pixels.count(), shape.picture != nullptr};
    Shader& used = shaders_.try_emplace(variant, variant).first->second;
    // This puts the program in use, so it must come before the uniforms below, which go to the
    // current program.
    used.light(*lighting_, worldToClip_, pass_, by);
    glUniformMatrix4fv(used.toWorld, 1, GL_FALSE, glm::value_ptr(item.toWorld));
    glUniformMatrix3fv(used.normalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
    // The colour is multiplied by its alpha. An additive item passes alpha 0, so that blending for
    // such colours keeps all of what lies behind: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0).
    glUniform4f(used.color, c.r * c.a, c.g * c.a, c.b * c.a, item.additive ? 0 : c.a);
    glUniform2fv(used.tiling, 1, glm::value_ptr(shape.tiling));
    glUniform1f(used.glow, shape.glow);
    if (shape.picture) {
        glBindTexture(GL_TEXTURE_2D, pictures_.forShape(shape.picture).texture);
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    // Size and place are in the matrix, so kind and steps are enough to find a mesh.
    const Mesh& mesh = meshes_.try_emplace({shape.kind, steps}, shape.kind, steps).first->second;
    glBindVertexArray(mesh.layout);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace platform
