#include "platform/desktop/drawing/shape_painter.h"

#include "platform/desktop/drawing/picture_textures.h"
#include "platform/desktop/drawing/shape_mesh.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec2 cornerUv;
uniform mat4 worldToClip, toWorld;
uniform mat3 normalToWorld;
uniform vec2 tiling;
uniform vec3 sky, ground, sunDirection[SUNS], sunColor[SUNS];
out vec3 position, normal, daylight;
out vec2 uv;
void main() {
    position = vec3(toWorld * vec4(cornerPosition, 1));
    normal = normalize(normalToWorld * cornerNormal);
    uv = cornerUv * tiling;
    daylight = mix(ground, sky, normal.y * 0.5 + 0.5);
    for (int i = 0; i < SUNS; ++i) {
        daylight += sunColor[i] * max(-dot(normal, sunDirection[i]), 0.0);
    }
    gl_Position = worldToClip * vec4(position, 1);
})";

// A lamp's light wraps a little round what it falls on, as if the walls threw some of it back.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
uniform vec4 color;
uniform float glow;
#if LAMPS > 0
uniform vec4 lampPlace[LAMPS];
uniform vec3 lampColor[LAMPS];
#endif
in vec3 position, normal, daylight;
in vec2 uv;
out vec4 pixel;
void main() {
    vec3 light = daylight;
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlace[i].xyz - position;
        float distance = length(toLamp) + 1e-4;
        float reach = max(1.0 - distance * lampPlace[i].w, 0.0);
        light += lampColor[i] * (reach * reach * max(dot(normal, toLamp) / distance * 0.7 + 0.3, 0.0));
    }
#endif
    pixel = color * vec4(mix(light, vec3(1), glow), 1);
#if PICTURED
    pixel *= texture(picture, uv);
#endif
})";

std::string configured(std::string_view source, std::size_t lamps, bool pictured) {
    return fmt::format("#define SUNS {}\n#define LAMPS {}\n#define PICTURED {:d}\n{}", Lighting::mostSuns, lamps,
                       pictured, source);
}

template <class T>
void fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

/// Turns normals as the inverse transpose does, but also for a shape that is squashed flat.
glm::mat3 normalMatrix(const glm::mat3& m) {
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

/// Small triangles cost more than pixels do, so a round shape gets just enough steps to stay within half a pixel of its
/// true outline.
int stepsAround(const Mat4& toWorld, ShapeKind kind, const Lens& lens, Vec2 screen) {
    if (kind == ShapeKind::Box || kind == ShapeKind::Quad) {
        return 0;
    }
    const float width =
        std::max({length(toWorld[0]), length(toWorld[2]), kind == ShapeKind::Sphere ? length(toWorld[1]) : 0});
    const float radius = width / 2 * lens.pixelsPerUnit(std::max(lens.depthOf(toWorld[3]), lens.nearPlane), screen);
    constexpr int coarsest = 8, finest = 48;
    int steps = coarsest;
    while (steps < finest && radius * (1 - std::cos(glm::pi<float>() / static_cast<float>(steps))) > 0.5f) {
        steps += 4;
    }
    return steps;
}

} // namespace

ShapePainter::Mesh::Mesh(ShapeKind kind, int steps) {
    using Vertex = ShapeMesh::Vertex;
    const ShapeMesh mesh(kind, steps);
    indexCount = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
    gl::setVertexInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::setVertexInput(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::setVertexInput(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

ShapePainter::Shader::Shader(std::size_t lamps, bool pictured)
    : program(configured(vertexShader, lamps, pictured), configured(fragmentShader, lamps, pictured)),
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
    for (std::size_t i = 0; i < lamps; ++i) {
        lampPlace.push_back(element("lampPlace", i));
        lampColor.push_back(element("lampColor", i));
    }
}

void ShapePainter::Shader::light(const Lighting& lighting, const Mat4& toClip, std::uint64_t pass, Lamps lamps) {
    program.use();
    if (litPass != pass) {
        glUniformMatrix4fv(worldToClip, 1, GL_FALSE, glm::value_ptr(toClip));
        glUniform3fv(sky, 1, glm::value_ptr(lighting.sky));
        glUniform3fv(ground, 1, glm::value_ptr(lighting.ground));
        for (std::size_t i = 0; i < Lighting::mostSuns; ++i) {
            const Lighting::Sun sun = i < lighting.suns.size() ? lighting.suns[i] : Lighting::Sun{Vec3(0), Vec3(0)};
            glUniform3fv(sunDirection[i], 1, glm::value_ptr(sun.direction));
            glUniform3fv(sunColor[i], 1, glm::value_ptr(sun.color));
        }
        litPass = pass;
        litBy.reset();
    }
    if (litBy == lamps) {
        return;
    }
    litBy = lamps;
    std::size_t slot = 0;
    for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
        if (lamps.test(i)) {
            const Lighting::Lamp& lamp = lighting.lamps[i];
            glUniform4f(lampPlace[slot], lamp.position.x, lamp.position.y, lamp.position.z, 1 / lamp.range);
            glUniform3fv(lampColor[slot], 1, glm::value_ptr(lamp.color));
            ++slot;
        }
    }
}

void ShapePainter::beginPass(const Lighting& lighting, const Mat4& worldToClip) {
    lighting_ = &lighting;
    worldToClip_ = worldToClip;
    ++pass_;
}

bool ShapePainter::isInView(const Mat4& toWorld) const {
    const Mat4 toClip = worldToClip_ * toWorld;
    std::array<Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = toClip * Vec4(Vec3(i & 1, i >> 1 & 1, i >> 2 & 1) - 0.5f, 1);
    }
    return !liesOutsideView(corners);
}

ShapePainter::Lamps ShapePainter::lampsReaching(const Mat4& toWorld) const {
    const float reach = ShapeMesh::reach(toWorld);
    Lamps lamps;
    for (std::size_t i = 0; i < lighting_->lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting_->lamps[i];
        lamps.set(i, glm::distance(lamp.position, Vec3(toWorld[3])) < lamp.range + reach);
    }
    return lamps;
}

bool ShapePainter::isSolid(const DrawItem& item) {
    const auto* shape = std::get_if<DrawnShape>(&item.what);
    return shape != nullptr && item.color.a >= 1 && !item.additive && pictures_.forShape(shape->picture).opaque;
}

void ShapePainter::paint(const DrawItem& item, const DrawnShape& shape, const Lens& lens, Vec2 screen) {
    const bool mirrored = glm::determinant(glm::mat3(item.toWorld)) < 0;
    const glm::mat3 normalToWorld = normalMatrix(item.toWorld) * (mirrored ? -1.0f : 1.0f);
    const Color& c = item.color;
    // What glows fully shows its own colour whatever light falls on it.
    const Lamps lamps = shape.glow >= 1 ? Lamps() : lampsReaching(item.toWorld);
    const bool pictured = shape.picture != nullptr;
    Shader& used = shaders_.try_emplace({lamps.count(), pictured}, lamps.count(), pictured).first->second;
    used.light(*lighting_, worldToClip_, pass_, lamps);
    glUniformMatrix4fv(used.toWorld, 1, GL_FALSE, glm::value_ptr(item.toWorld));
    glUniformMatrix3fv(used.normalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
    glUniform4f(used.color, c.r * c.a, c.g * c.a, c.b * c.a, item.additive ? 0 : c.a);
    glUniform2fv(used.tiling, 1, glm::value_ptr(shape.tiling));
    glUniform1f(used.glow, shape.glow);
    if (shape.picture) {
        glBindTexture(GL_TEXTURE_2D, pictures_.forShape(shape.picture).texture);
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    const int steps = stepsAround(item.toWorld, shape.kind, lens, screen);
    const Mesh& mesh = meshes_.try_emplace({shape.kind, steps}, shape.kind, steps).first->second;
    glBindVertexArray(mesh.layout);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace platform
