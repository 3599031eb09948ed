/*
 * Packs characters into one texture, row by row, and remembers by key where each one went. A
 * lookup that misses rasterises the character, finds it a place and uploads it; a hit marks it as
 * used in this frame. Places are handed out in one direction, so room comes back only through
 * clear.
 */
#include "platform/desktop/drawing/glyph_atlas.h"

#include <glm/vec3.hpp>

#include <algorithm>

namespace platform {
namespace {

/// Ten seconds at sixty frames a second.
constexpr long framesKept = 600;

// The empty pixel on each side keeps smooth filtering from picking up a neighbour. Resizing fills
// it with 0, and a character without pixels becomes 2 by 2.
GlyphBitmap withMargin(const GlyphBitmap& glyph) {
    GlyphBitmap framed{glyph.width + 2, glyph.height + 2, glyph.left - 1, glyph.top + 1, {}};
    framed.coverage.resize(static_cast<std::size_t>(framed.width) * framed.height);
    for (int y = 0; y < glyph.height; ++y) {
        std::copy_n(glyph.coverage.begin() + y * glyph.width, glyph.width,
                    framed.coverage.begin() + (y + 1) * framed.width + 1);
    }
    return framed;
}

} // namespace

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

const GlyphAtlas::Slot* GlyphAtlas::find(const Key& key) {
    if (const auto known = slots_.find(key); known != slots_.end()) {
        known->second.lastUsed = frame_;
        return &known->second.slot;
    }
    const auto pixels = glm::vec3(key.size, key.outline, key.shift) / 4.0f;
    const GlyphBitmap glyph = withMargin(key.font->rasterise(key.code, pixels.x, pixels.y, pixels.z));
    const glm::ivec2 size(glyph.width, glyph.height);
    if (!makeRoom(size)) {
        return nullptr;
    }
    const Slot slot{next_, size, {glyph.left, glyph.top}};
    next_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);

    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are single bytes of any number, while the default expects each row to start at a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.corner.x, slot.corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    return &slots_.emplace(key, Entry{slot, frame_}).first->second.slot;
}

bool GlyphAtlas::makeRoom(glm::ivec2 size) {
    // With next_ at 2040 in the first row, a row height of 30 and a width of 20, the character
    // goes to 0, 30.
    if (next_.x + size.x > side) {
        next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    }
    return size.x <= side && next_.y + size.y <= side;
}

// The place that a forgotten character took stays taken until the atlas is cleared.
void GlyphAtlas::endFrame() {
    // A sweep runs every 600 frames, so a key last used in frame 1 outlives the one at 600 and
    // goes at 1200.
    if (++frame_ % framesKept == 0) {
        std::erase_if(slots_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > framesKept; });
    }
}

void GlyphAtlas::clear() {
    slots_.clear();
    next_ = {0, 0};
    rowHeight_ = 0;
}

} // namespace platform
