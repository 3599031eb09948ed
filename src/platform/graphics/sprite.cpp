/*
 * Settles a sprite's size and records it as one flat item, showing a render texture in preference
 * to a picture.
 */
#include "platform/graphics/sprite.h"

#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"
#include "platform/scenes/fields.h"

namespace platform {

void Sprite::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("Size", size_)("Anchor", anchor_)("Offset", offset_)("Border", border_)("FlipX", flipX_)("FlipY", flipY_);
}

Vec2 Sprite::size() const {
    if (renderTexture() && size_ == Vec2(0)) {
        // 7680 by 5120 units, for a render texture whose sprite has neither side given.
        return Screen::designSize * 8.0f;
    }
    if (!picture() || (size_.x != 0 && size_.y != 0)) {
        return size_;
    }
    const Vec2 own = picture()->size();
    // One of the two terms is 0, so the sum is the scale: a 200 by 100 picture with size (50, 0)
    // becomes 50 by 25.
    return size_ == Vec2(0) ? own : own * (size_.x / own.x + size_.y / own.y);
}

void Sprite::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
}

void Sprite::record(std::vector<DrawItem>& items, const Lens&) const {
    DrawnSprite sprite{localRect(), picture(), nullptr, {}, flipX_, flipY_};
    if (renderTexture()) {
        sprite.rendered = renderTexture()->contents();
        // No camera has drawn into the texture yet, so the sprite is left out.
        if (!sprite.rendered) {
            return;
        }
    } else if (sprite.picture) {
        sprite.border = {border_[0], border_[1], border_[2], border_[3]};
    }
    items.emplace_back(blankItem()).what = std::move(sprite);
}

} // namespace platform
