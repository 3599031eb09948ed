#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include <string_view>
#include <utility>

/// Owners of OpenGL ES objects. The context must be current when they are made and when they go.
namespace platform::gl {

template <auto generate, auto release>
class Object {
public:
    Object() { generate(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Texture = Object<glGenTextures, glDeleteTextures>;
using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;

class Program {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// Asks a software rasterizer to blend two sizes of a texture only near where one gives way to the other, and to
/// judge the size more roughly, as graphics cards do: that spares it work over textured rooms, with no difference to
/// be seen. It must be called before the first context is made, and leaves a choice made in the environment alone.
void preferCardLikeTextureFiltering();

/// Makes and binds a smoothly filtered, clamped RGBA texture. The first row of `pixels` lies at v = 0.
Texture makeTexture(glm::ivec2 size, const void* pixels = nullptr);

/// Feeds a vertex input from the bound array buffer. Bytes are read as fractions of 255.
void setVertexInput(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// A texture to draw into. Making one binds it.
struct Canvas {
    explicit Canvas(glm::ivec2 size);

    glm::ivec2 size;
    Texture texture;
    Framebuffer framebuffer;
};

} // namespace platform::gl
