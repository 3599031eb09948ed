#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/text/font.h"

#include <map>

namespace platform {

/// One texture that holds characters, each rasterised at the very size at which it is shown. A text that grows and
/// shrinks is shown at ever new sizes, so what has not been drawn for a while is forgotten: the atlas holds what the
/// screen has shown of late, however long the game runs.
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
    void endFrame();
    GLuint texture() const { return texture_; }

private:
    bool makeRoom(glm::ivec2 size);

    struct Entry {
        Slot slot;
        long lastUsed;
    };

    gl::Texture texture_;
    std::map<Key, Entry> slots_;
    long frame_ = 0;
    glm::ivec2 next_{0};
    int rowHeight_ = 0;
};

} // namespace platform
