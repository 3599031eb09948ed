#pragma once

#include "platform/graphics/material.h"
#include "platform/world/scene_object.h"

#include <optional>

namespace platform {

struct DrawItem;
struct Lens;

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
};

/// The base of all that cameras draw. `setEnabled` shows and hides it.
class Renderer : public Component {
public:
    void describe(Fields& fields) override;

    /// Its own colour, or else its material's. It multiplies the picture. This is what fades and clips animate.
    Color color() const;
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_ = withAlpha(color(), alpha); }

    /// A second colour that multiplies the first, for a control's looks.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    /// Multiplies its alpha too, so that a motion can fade a whole tree and leave every colour as it is.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }

    /// Its material's picture, or else its own.
    const PictureRef& picture() const;
    void setPicture(PictureRef picture);

    /// How it looks now, own colour and picture included, so that `setMaterial` can bring that look back. Never null.
    MaterialRef material() const;
    /// Shares the material and gives up its own colour.
    virtual void setMaterial(MaterialRef material);

    /// The rectangle, in world x and y, outside which it is cut off.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip) { clip_ = clip; }

    /// What it covers in its object's space, anchor and offset applied.
    virtual Bounds localBounds() const = 0;
    /// The upright box around that in the world.
    Bounds bounds() const;

    /// Adds what a camera with that lens has to draw.
    virtual void record(std::vector<DrawItem>& items, const Lens& lens) const = 0;
    /// Where it counts as being when transparent things are sorted. Of two at one depth, the younger is in front.
    virtual Vec3 sortingPoint() const { return object().position(); }
    const RenderTextureRef& renderTexture() const;

protected:
    void enabled() override;
    void disabled() override;

    /// An item with this renderer's pose, colour and clip, that has yet to be told what it is.
    DrawItem blankItem() const;
    static Bounds flatBounds(const Rect& rect) { return {Vec3(rect.min(), 0), Vec3(rect.max(), 0)}; }

    MaterialRef material_;

private:
    std::optional<Color> color_;
    PictureRef picture_;
    Color tint_ = white;
    float opacity_ = 1;
    bool additive_ = false;
    std::optional<Rect> clip_;
};

} // namespace platform
