#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/text/font.h"

#include <map>

namespace platform {

/// One texture that holds characters, each rasterised at the very size at which it is shown.
class GlyphAtlas {
public:
    static constexpr int side = 2048;

    /// Lengths are in quarter pixels.
    struct Key {
        FontRef font;
        char32_t code;
        int size;
        int outline;
        int shift;

        auto operator<=>(const Key&) const = default;
    };

    /// In pixels; the texture holds the top row first. A transparent margin is part of it.
    struct Slot {
        glm::ivec2 corner;
        glm::ivec2 size;
        glm::ivec2 topLeftFromPen;
    };

    GlyphAtlas();

    /// Null when the atlas is full: draw what uses it, then `clear` it and ask again.
    const Slot* find(const Key& key);
    void clear();
    GLuint texture() const { return texture_; }

private:
    bool makeRoom(glm::ivec2 size);

    gl::Texture texture_;
    std::map<Key, Slot> slots_;
    glm::ivec2 next_{0};
    int rowHeight_ = 0;
};

} // namespace platform
