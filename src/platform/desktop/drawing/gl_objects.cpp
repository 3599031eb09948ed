/*
 * Wraps OpenGL ES calls for building programs, making textures and canvases, and describing vertex
 * layouts. A Program attaches both shaders, each with a common header put before its body, and
 * then links them. A step that fails throws with the driver's log, so a Program that has been
 * constructed is linked. The texture and canvas helpers leave what they made bound.
 */
#include "platform/desktop/drawing/gl_objects.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

void check(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(name, status, &succeeded);
    if (succeeded == GL_FALSE) {
        std::array<char, 1024> log{};
        readLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("OpenGL refused a shader: ") + log.data());
    }
}

/// Samplers are highp too: a software rasterizer rounds what a lowp one reads, at a cost for every read.
void attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source =
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + std::string(body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
    // Checked after the deletion, so that a throw leaves no shader behind that only this function
    // knows of.
    check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertexSource);
    attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    check(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void preferCardLikeTextureFiltering() {
    setenv("GALLIVM_PERF", "brilinear,rho_approx", 0);
}

Texture makeTexture(glm::ivec2 size, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects smaller levels, and a texture with level 0 alone would then count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The vertex array must be bound too: it records the layout together with the array buffer bound
// at this moment, so later changes of that binding do not matter.
void setVertexInput(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Canvas::Canvas(glm::ivec2 size) : size(size), texture(makeTexture(size)) {
    // The framebuffer stays bound afterwards, so drawing goes into the new canvas until another
    // target is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace platform::gl
