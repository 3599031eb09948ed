#include "platform/desktop/drawing/picture_textures.h"

#include "platform/base/report.h"
#include "platform/desktop/drawing/image.h"
#include "platform/graphics/screen.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr float largestSpriteSide = 4096;
constexpr float smallestTileSide = 512;

/// Room for a furnished room's textures, and for sprites, which grow with the screen.
std::size_t mostBytes() {
    constexpr std::size_t roomBytes = 40 << 20;
    constexpr std::size_t screenfuls = 6;
    return roomBytes + screenfuls * sizeof(Pixel) * static_cast<std::size_t>(Screen::width() * Screen::height());
}

float longestSide(const Picture& picture) {
    return std::max(picture.size().x, picture.size().y);
}

Image pixelsOf(const PictureRef& picture, float scale) {
    if (!picture) {
        return {{1, 1}, {Pixel(255)}};
    }
    try {
        return Image::decode(*picture, scale);
    } catch (const std::runtime_error& error) {
        reportText(Severity::Error, error.what());
        return {{1, 1}, {Pixel(0)}};
    }
}

} // namespace

const PictureTextures::Entry& PictureTextures::forSprite(const PictureRef& picture, float scale) {
    if (picture && picture->isScalable()) {
        return find(picture, std::min(scale, largestSpriteSide / longestSide(*picture)), Use::Flat);
    }
    return find(picture, 1, picture && scale < 0.5f ? Use::Shrunk : Use::Flat);
}

const PictureTextures::Entry& PictureTextures::forShape(const PictureRef& picture) {
    const bool scalable = picture && picture->isScalable();
    return find(picture, scalable ? std::ceil(smallestTileSide / longestSide(*picture)) : 1, Use::Tiled);
}

const PictureTextures::Entry& PictureTextures::find(const PictureRef& picture, float scale, Use use) {
    const Key key{picture.get(), scale, use};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, upload(picture, scale, use)).first;
        bytes_ += found->second.bytes;
    }
    found->second.lastUsed = frame_;
    return found->second;
}

PictureTextures::Entry PictureTextures::upload(const PictureRef& picture, float scale, Use use) {
    const Image image = pixelsOf(picture, scale);
    Entry entry{gl::makeTexture(image.size, image.pixels.data()), image.isOpaque(), image.pixels.size() * sizeof(Pixel),
                0, picture};
    if (entry.opaque) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    if (use != Use::Flat) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    if (use == Use::Tiled) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return entry;
}

// Before any look-up, since a new picture may have a released one's address.
void PictureTextures::beginFrame() {
    std::erase_if(entries_, [this](const auto& keyAndEntry) {
        const auto& [key, entry] = keyAndEntry;
        const bool isReleased = std::get<const Picture*>(key) != nullptr && entry.picture.expired();
        bytes_ -= isReleased ? entry.bytes : 0;
        return isReleased;
    });
}

void PictureTextures::endFrame() {
    while (bytes_ > mostBytes()) {
        const auto stalest = std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastUsed; });
        if (stalest->second.lastUsed == frame_) {
            break;
        }
        bytes_ -= stalest->second.bytes;
        entries_.erase(stalest);
    }
    ++frame_;
}

} // namespace platform
