#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

namespace platform {

class Picture;

using Pixel = glm::u8vec4;

/// Pixels in memory, bottom row first, their colours multiplied by their alpha.
struct Image {
    /// Decodes a picture, an SVG at `scale` times its size. Throws an error that names the file.
    static Image decode(const Picture& picture, float scale);

    Pixel at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }
    bool isOpaque() const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace platform
