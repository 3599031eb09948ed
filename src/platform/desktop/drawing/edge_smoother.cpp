#include "platform/desktop/drawing/edge_smoother.h"

namespace platform {
namespace {

/// One triangle that covers the viewport. The corner reaches the fragment shader as an input, which a software
/// rasterizer reads once for many pixels, and a uniform for each pixel apart.
constexpr std::string_view vertexShader = R"(
uniform ivec2 corner;
flat out ivec2 viewportCorner;
void main() {
    viewportCorner = corner;
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1);
})";

// The four nearest neighbours tell where the brightness changes. The blend runs at right angles to that, along the
// edge, and reaches further the closer the edge runs to the pixel grid, since a shallow edge has long stairs: it is the
// mean of the picture read at the reach on either side, each read between the two nearest texels along the edge.
// Within one texel those are the middle and the neighbours, which are read anyway, and within two the neighbours and
// the next texel out. Where the blend leaves the neighbourhood's range of brightness, it has run past the edge's end,
// and the pixel keeps half its own colour. A software rasterizer runs every line for every pixel, so the shader has no
// early way out, and each read costs about as much as the arithmetic round it: the reach stops at two texels, which
// spares two reads.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
flat in ivec2 viewportCorner;
out vec4 pixel;
float brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
// What lies beyond the picture's border repeats its edge.
vec4 texel(ivec2 at) { return texelFetch(picture, clamp(at, ivec2(0), textureSize(picture, 0) - 1), 0); }
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) - viewportCorner;
    vec4 middle = texelFetch(picture, at, 0);
    vec4 north = texel(at + ivec2(0, 1));
    vec4 south = texel(at - ivec2(0, 1));
    vec4 east = texel(at + ivec2(1, 0));
    vec4 west = texel(at - ivec2(1, 0));
    float m = brightness(middle);
    float n = brightness(north);
    float s = brightness(south);
    float e = brightness(east);
    float w = brightness(west);
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    vec2 along = abs(vec2(s - n, e - w));
    along /= min(along.x, along.y) + max(brightest * 0.03, 1.0 / 128.0);
    bool isAlongX = along.x >= along.y;
    float reach = min(max(along.x, along.y) * 0.3, 2.0);
    ivec2 axis = isAlongX ? ivec2(1, 0) : ivec2(0, 1);
    vec4 near = isAlongX ? east + west : north + south;
    vec4 far = texel(at + 2 * axis) + texel(at - 2 * axis);
    vec4 blend = reach < 1.0 ? mix(middle, near * 0.5, reach) : mix(near, far, reach - 1.0) * 0.5;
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
