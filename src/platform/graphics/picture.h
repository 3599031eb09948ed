#pragma once

#include "platform/world/geometry.h"

#include <memory>
#include <string>

namespace platform {

struct ContentFile;
class Picture;
using PictureRef = std::shared_ptr<const Picture>;

/// A PNG or SVG file. Loading only checks it and reads its size: the drawing decodes it, at the size at which it is
/// shown, once the scene that holds it has loaded or when it is first drawn.
class Picture {
public:
    static PictureRef load(const ContentFile& file);

    /// Throws a `ContentError` with the name when the bytes are no whole PNG or SVG.
    Picture(std::string name, std::string bytes);

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }
    bool isScalable() const { return scalable_; }
    /// The size of a sprite that is given none: a PNG's pixels, an SVG's width and height.
    Vec2 size() const { return size_; }

private:
    std::string name_;
    std::string bytes_;
    bool scalable_;
    Vec2 size_;
};

} // namespace platform
