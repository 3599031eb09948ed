/*
 * Draws the triangles that Dear ImGui has put together, with one program and one font texture.
 * Each list replaces the contents of the vertex and index buffers, and its commands then draw
 * ranges of it, each within its own clip rectangle. Colours leave the shader premultiplied, so the
 * blend function in force must be the one for that. Without draw data, paint returns before it
 * touches any state.
 */
#include "platform/desktop/drawing/gui_painter.h"

#include "platform/gui/gui_context.h"

namespace platform {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb, 1.0) * vertexColor.a;
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D fonts;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() { color = tint * texture(fonts, uv).a; })";

static_assert(sizeof(ImDrawIdx) == sizeof(GLushort));

} // namespace

GuiPainter::GuiPainter() : program_(vertexShader, fragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding but not that of the array buffer, which is why paint
    // binds the latter again before it uploads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::setVertexInput(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    gl::setVertexInput(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    gl::setVertexInput(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

void GuiPainter::paint(glm::ivec2 corner) {
    const ImDrawData* data = GuiContext::drawData();
    if (!data) {
        return;
    }
    program_.use();
    glUniform2f(program_.uniform("screenSize"), data->DisplaySize.x, data->DisplaySize.y);
    bindFonts();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // Clip rectangles are measured down from the top and the scissor up from the bottom:
            // at a height of 600, a clip from 100 to 150 becomes 450 to 500.
            const glm::ivec2 low(clip.x, data->DisplaySize.y - clip.w);
            const glm::ivec2 size = glm::ivec2(clip.z, data->DisplaySize.y - clip.y) - low;
            glScissor(corner.x + low.x, corner.y + low.y, size.x, size.y);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    // Left on, it would cut later clears and draws to the last rectangle.
    glDisable(GL_SCISSOR_TEST);
}

void GuiPainter::bindFonts() {
    // The atlas is uploaded once, at the first paint that has draw data, so fonts added to it
    // later would not reach the texture.
    if (!fonts_) {
        unsigned char* pixels = nullptr;
        glm::ivec2 size{};
        GuiContext::fontAtlas().GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
        fonts_ = gl::makeTexture(size, pixels);
    }
    glBindTexture(GL_TEXTURE_2D, *fonts_);
}

} // namespace platform
