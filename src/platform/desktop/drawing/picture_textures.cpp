/*
 * Turns pictures into OpenGL textures and keeps them for reuse, one for each picture, scale and
 * use. Threads decode the pictures; the textures are made on the caller's thread, where the
 * context must be current. A key waits among the decodings until its result is adopted into the
 * entries, so it is never in both. A frame runs from `beginFrame`, which adopts finished decodings
 * and drops released pictures, through the look-ups to `endFrame`, which evicts the stalest
 * textures and advances the frame number.
 */
#include "platform/desktop/drawing/picture_textures.h"

#include "platform/base/report.h"
#include "platform/desktop/drawing/image.h"
#include "platform/graphics/screen.h"

#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr float largestSpriteSide = 4096;
constexpr float smallestTileSide = 512;

/// How long a frame spends at most on making the textures of decoded pictures that it does not draw yet.
constexpr double uploadSecondsAFrame = 0.003;

/// Room for a furnished room's textures and a case's talkers, which a scene prepares before they show, and for
/// sprites, which grow with the screen.
std::size_t mostBytes() {
    // On a 1920 by 1080 screen this comes to 134,217,728 bytes plus six times 8,294,400, about 184
    // million.
    constexpr std::size_t roomBytes = 128 << 20;
    constexpr std::size_t screenfuls = 6;
    return roomBytes + screenfuls * sizeof(Pixel) * static_cast<std::size_t>(Screen::width() * Screen::height());
}

float longestSide(const Picture& picture) {
    return std::max(picture.size().x, picture.size().y);
}

using WallClock = std::chrono::steady_clock;

double secondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

} // namespace

// A scalable picture is decoded at the scale it is drawn, up to the cap: one 1000 long at scale 10
// gets 4.096. Others keep scale 1 at whatever size they are drawn, but below half size they use
// mipmaps, without which linear filtering would skip pixels.
PictureTextures::Key PictureTextures::spriteKey(const PictureRef& picture, float scale) {
    if (picture && picture->isScalable()) {
        return {picture.get(), std::min(scale, largestSpriteSide / longestSide(*picture)), Use::Flat};
    }
    return {picture.get(), 1, picture && scale < 0.5f ? Use::Shrunk : Use::Flat};
}

// A scalable picture grows by a whole number until its longest side reaches 512: a side of 200
// gives 2.56, hence 3 and 600 pixels, while one of 1000 stays at 1.
PictureTextures::Key PictureTextures::shapeKey(const PictureRef& picture) {
    const bool scalable = picture && picture->isScalable();
    return {picture.get(), scalable ? std::ceil(smallestTileSide / longestSide(*picture)) : 1, Use::Tiled};
}

const PictureTextures::Entry& PictureTextures::forSprite(const PictureRef& picture, float scale) {
    return find(picture, spriteKey(picture, scale));
}

const PictureTextures::Entry& PictureTextures::forShape(const PictureRef& picture) {
    return find(picture, shapeKey(picture));
}

bool PictureTextures::prepareSprite(const PictureRef& picture, float scale) {
    return prepare(picture, spriteKey(picture, scale));
}

bool PictureTextures::prepareShape(const PictureRef& picture) {
    return prepare(picture, shapeKey(picture));
}

const PictureTextures::Entry& PictureTextures::find(const PictureRef& picture, const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Afterwards the key is among the decodings, whether started now or before, so the look-up
        // below finds it.
        prepare(picture, key);
        const auto decoding = decodings_.find(key);
        const bool isReady = decoding->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // At the live pace, another size is shown while this one is decoded. With none to show, or
        // at the exact pace, adopting waits for the thread.
        if (const Entry* other = pace_ == Pace::Live ? standIn(key) : nullptr; other != nullptr && !isReady) {
            return *other;
        }
        if (!isReady) {
            decoded_.push_back(picture ? picture->name() : "white");
        }
        return adopt(decoding);
    }
    found->second.lastUsed = frame_;
    return found->second;
}

/// The same picture for the same use, at the nearest size.
const PictureTextures::Entry* PictureTextures::standIn(const Key& key) const {
    const auto& [picture, scale, use] = key;
    const Entry* nearest = nullptr;
    float nearestRatio = 0;
    // Keys sort by picture and then by scale, so this starts ahead of the picture's first entry.
    for (auto entry = entries_.lower_bound({picture, 0, Use::Flat}); entry != entries_.end(); ++entry) {
        const auto& [otherPicture, otherScale, otherUse] = entry->first;
        if (otherPicture != picture) {
            break;
        }
        // The logarithm compares ratios: for a wanted scale of 2, scale 3 is 0.41 away and scale 1
        // is 0.69, so 3 is chosen.
        const float ratio = std::abs(std::log(otherScale / scale));
        if (otherUse == use && (nearest == nullptr || ratio < nearestRatio)) {
            nearest = &entry->second;
            nearestRatio = ratio;
        }
    }
    return nearest;
}

// Does not wait for a decoding. Preparing a texture that exists does not count as using it, so
// `endFrame` may still evict it.
bool PictureTextures::prepare(const PictureRef& picture, const Key& key) {
    if (entries_.contains(key)) {
        return true;
    }
    if (const auto decoding = decodings_.find(key); decoding != decodings_.end()) {
        return decoding->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    const float scale = std::get<float>(key);
    // The async policy starts the work at once; a deferred task would never look ready to the
    // polls here. The captured copy keeps the picture alive for the thread.
    decodings_.emplace(key, Decoding{picture, std::async(std::launch::async, [picture, scale] {
                                         const Decoded decoded = decode(picture, scale);
                                         // SDL keeps the error text of a thread that it did not make for good.
                                         SDL_TLSCleanup();
                                         return decoded;
                                     })});
    return false;
}

// Runs on the decoding thread, so an error travels back as text and is reported on adoption. No
// picture gives one white pixel. A failure gives one transparent pixel, which is kept like any
// texture, so the picture is not decoded again meanwhile.
PictureTextures::Decoded PictureTextures::decode(const PictureRef& picture, float scale) {
    if (!picture) {
        return {{{1, 1}, {Pixel(255)}}, {}};
    }
    try {
        return {Image::decode(*picture, scale), {}};
    } catch (const std::runtime_error& error) {
        return {{{1, 1}, {Pixel(0)}}, error.what()};
    }
}

PictureTextures::Entry& PictureTextures::adopt(std::map<Key, Decoding>::iterator decoding) {
    const auto start = WallClock::now();
    // These are copies, since erasing the decoding destroys the originals.
    const auto [key, picture] = std::pair(decoding->first, decoding->second.picture);
    const Decoded decoded = decoding->second.result.get();
    decodings_.erase(decoding);
    if (!decoded.error.empty()) {
        reportText(Severity::Error, decoded.error);
    }
    const Image& image = decoded.image;
    Entry& entry = entries_
                       .emplace(key, Entry{gl::makeTexture(image.size, image.pixels.data()), image.isOpaque(),
                                           image.pixels.size() * sizeof(Pixel), frame_, picture, image.size})
                       .first->second;
    // The calls from here on act on the bound texture, so they rely on the new one still being
    // bound.
    if (entry.opaque) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    const Use use = std::get<Use>(key);
    if (use != Use::Flat) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    if (use == Use::Tiled) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    bytes_ += entry.bytes;
    decodingSeconds_ += secondsSince(start);
    return entry;
}

// Before any look-up, since a new picture may have a released one's address.
void PictureTextures::beginFrame() {
    decoded_.clear();
    decodingSeconds_ = 0;
    // A texture that is needed sooner is made when it is needed.
    const auto start = WallClock::now();
    // The time is checked before each step, so one large upload may overrun it.
    for (auto decoding = decodings_.begin();
         decoding != decodings_.end() && secondsSince(start) < uploadSecondsAFrame;) {
        // Taken beforehand, because adopting erases the current element.
        const auto next = std::next(decoding);
        if (decoding->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            adopt(decoding);
        }
        decoding = next;
    }
    std::erase_if(entries_, [this](const auto& keyAndEntry) {
        const auto& [key, entry] = keyAndEntry;
        // The white texture has no picture that could expire, so a null key does not count as
        // released.
        const bool isReleased = std::get<const Picture*>(key) != nullptr && entry.picture.expired();
        bytes_ -= isReleased ? entry.bytes : 0;
        return isReleased;
    });
}

void PictureTextures::endFrame() {
    while (bytes_ > mostBytes()) {
        const auto stalest = std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastUsed; });
        // If even the stalest texture was used in this frame, all were, and the limit gives way. A
        // new texture carries the number of the frame that made it, so it outlives that frame even
        // if unused.
        if (stalest->second.lastUsed == frame_) {
            break;
        }
        bytes_ -= stalest->second.bytes;
        entries_.erase(stalest);
    }
    ++frame_;
}

} // namespace platform
