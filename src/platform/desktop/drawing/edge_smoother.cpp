#include "platform/desktop/drawing/edge_smoother.h"

namespace platform {
namespace {

/// One triangle that covers the viewport.
constexpr std::string_view vertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1);
})";

// The four nearest neighbours tell where the brightness changes. The blend runs at right angles to that, along the
// edge, and reaches further the closer the edge runs to the pixel grid, since a shallow edge has long stairs. Where the
// blend leaves the neighbourhood's range of brightness, it has run past the edge's end, and the pixel keeps half its
// own colour. A software rasterizer runs every line for every pixel, so the shader has no early way out, and each
// read costs about as much as the arithmetic round it: the blend reads one way along the edge and the other, each
// between two texels on the axis nearest to the edge's run, which smooths as well as reads between four.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
uniform ivec2 corner;
out vec4 pixel;
float brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
// What lies beyond the picture's border repeats its edge.
vec4 texel(ivec2 at) { return texelFetch(picture, clamp(at, ivec2(0), textureSize(picture, 0) - 1), 0); }
vec4 between(vec2 place, ivec2 axis) {
    vec2 low = floor(place - 0.5);
    ivec2 first = ivec2(low);
    return mix(texel(first), texel(first + axis), dot(place - 0.5 - low, vec2(axis)));
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) - corner;
    vec4 middle = texelFetch(picture, at, 0);
    float m = brightness(middle);
    float n = brightness(texel(at + ivec2(0, 1)));
    float s = brightness(texel(at - ivec2(0, 1)));
    float e = brightness(texel(at + ivec2(1, 0)));
    float w = brightness(texel(at - ivec2(1, 0)));
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    vec2 along = vec2(s - n, e - w);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + max(brightest * 0.03, 1.0 / 128.0)), -8.0, 8.0) * 0.3;
    ivec2 axis = abs(along.x) >= abs(along.y) ? ivec2(1, 0) : ivec2(0, 1);
    along *= vec2(axis);
    vec2 place = vec2(at) + 0.5;
    vec4 blend = (between(place - along, axis) + between(place + along, axis)) * 0.5;
    float b = brightness(blend);
    blend = b < darkest || b > brightest ? (middle + blend) * 0.5 : blend;
    pixel = brightest - darkest < max(0.04, brightest * 0.12) ? middle : blend;
})";

} // namespace

EdgeSmoother::EdgeSmoother() : program_(vertexShader, fragmentShader), corner_(program_.uniform("corner")) {}

void EdgeSmoother::paint(GLuint picture, glm::ivec2 corner) {
    program_.use();
    glUniform2i(corner_, corner.x, corner.y);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(layout_);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace platform
