#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/graphics/picture.h"

#include <map>

namespace platform {

/// Decodes pictures when they are first drawn and keeps their textures while they are loaded and there is room.
class PictureTextures {
public:
    struct Entry {
        gl::Texture texture;
        bool opaque = false;
        std::size_t bytes = 0;
        long lastUsed = 0;
        /// Weak, or a picture that was once drawn could never be released.
        std::weak_ptr<const Picture> picture;
    };

    /// For a sprite that shows each unit of the picture `scale` pixels large. No picture is plain white; one that
    /// cannot be decoded is reported once and is transparent. The entry stays valid until `endFrame`.
    const Entry& forSprite(const PictureRef& picture, float scale);
    /// For a shape: it repeats, and is smooth from any distance.
    const Entry& forShape(const PictureRef& picture);

    void beginFrame();
    void endFrame();

private:
    enum class Use { Flat, Shrunk, Tiled };
    using Key = std::tuple<const Picture*, float, Use>;

    const Entry& find(const PictureRef& picture, float scale, Use use);
    static Entry upload(const PictureRef& picture, float scale, Use use);

    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

} // namespace platform
