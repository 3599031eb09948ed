#pragma once

#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/drawing/image.h"
#include "platform/graphics/picture.h"

#include <future>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// How drawing waits for pictures.
enum class Pace {
    /// As in a window: while a picture is decoded at a new size, one of another size stands in.
    Live,
    /// Every picture is drawn at its own size, for screenshots and tests.
    Exact,
};

/// Keeps the textures of pictures while they are loaded and there is room. Pictures are decoded on other threads, from
/// when they are prepared or first drawn. At the live pace, only a picture that has no texture yet holds up the frame.
class PictureTextures {
public:
    struct Entry {
        gl::Texture texture;
        bool opaque = false;
        std::size_t bytes = 0;
        long lastUsed = 0;
        /// Weak, or a picture that was once drawn could never be released.
        std::weak_ptr<const Picture> picture;
        glm::ivec2 size{1};
    };

    explicit PictureTextures(Pace pace) : pace_(pace) {}
    PictureTextures(const PictureTextures&) = delete;
    /// Waits for the decodings under way.
    ~PictureTextures() = default;

    /// For a sprite that shows each unit of the picture `scale` pixels large. No picture is plain white; one that
    /// cannot be decoded is reported once and is transparent. The entry stays valid until `endFrame`.
    const Entry& forSprite(const PictureRef& picture, float scale);
    /// For a shape: it repeats, and is smooth from any distance.
    const Entry& forShape(const PictureRef& picture);
    /// Start decoding what `forSprite` and `forShape` will give, unless it is there or under way. True once it is
    /// decoded, so that drawing it holds up no frame.
    bool prepareSprite(const PictureRef& picture, float scale);
    bool prepareShape(const PictureRef& picture);

    void beginFrame();
    void endFrame();

    /// The pictures that this frame has waited for, by name, and the seconds that it spent on waiting and on making
    /// textures. For measuring.
    const std::vector<std::string>& decodedThisFrame() const { return decoded_; }
    double decodingSeconds() const { return decodingSeconds_; }

private:
    enum class Use { Flat, Shrunk, Tiled };
    using Key = std::tuple<const Picture*, float, Use>;

    /// The pixels, or else why there are none.
    struct Decoded {
        Image image;
        std::string error;
    };
    struct Decoding {
        PictureRef picture;
        std::future<Decoded> result;
    };

    static Decoded decode(const PictureRef& picture, float scale);
    static Key spriteKey(const PictureRef& picture, float scale);
    static Key shapeKey(const PictureRef& picture);
    const Entry& find(const PictureRef& picture, const Key& key);
    const Entry* standIn(const Key& key) const;
    bool prepare(const PictureRef& picture, const Key& key);
    /// Waits for the decoding if it is still under way.
    Entry& adopt(std::map<Key, Decoding>::iterator decoding);

    Pace pace_;
    std::map<Key, Entry> entries_;
    std::map<Key, Decoding> decodings_;
    std::vector<std::string> decoded_;
    double decodingSeconds_ = 0;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

} // namespace platform
