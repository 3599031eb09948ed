#pragma once

#include "platform/graphics/anchor.h"
#include "platform/graphics/renderer.h"

#include <array>

namespace platform {

/// A flat rectangle in its object's x and y that shows a picture, a render texture or a plain colour.
class Sprite : public Renderer {
public:
    void describe(Fields& fields) override;

    /// In local units. A side that was given as 0 follows the picture's proportions, or its size when both were.
    Vec2 size() const;
    void setSize(Vec2 size) { size_ = size; }
    Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor) { anchor_ = anchor; }
    /// Moves the anchor point away from the object's position.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    /// Mirrors the picture within its rectangle.
    void setFlip(bool x, bool y);

    Rect localRect() const { return anchoredRect(anchor_, size(), offset_); }
    Bounds localBounds() const override { return flatBounds(localRect()); }
    void record(std::vector<DrawItem>& items, const Lens& lens) const override;

private:
    Vec2 size_{0};
    Anchor anchor_ = Anchor::MiddleCenter;
    Vec2 offset_{0};
    std::array<float, 4> border_{};
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace platform
