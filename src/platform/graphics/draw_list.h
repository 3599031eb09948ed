#pragma once

#include "platform/graphics/lens.h"
#include "platform/graphics/picture.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

struct DrawList;
struct TextLayout;

/// The margins of a picture that keep their size when it is stretched.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A flat rectangle: a picture, what a render texture holds, or else a plain colour.
struct DrawnSprite {
    Rect rect;
    PictureRef picture;
    std::shared_ptr<const DrawList> rendered;
    Border border;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const DrawnSprite&) const = default;
};

enum class ShapeKind { Box, Cylinder, Sphere, Cone, Quad };

/// A lit shape that fills the unit cube around the origin.
struct DrawnShape {
    ShapeKind kind;
    PictureRef picture;
    Vec2 tiling;
    float glow;

    bool operator==(const DrawnShape&) const = default;
};

/// What sets a text off from its background.
struct TextEdge {
    float outline = 0;
    Color outlineColor = black;
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};

    bool operator==(const TextEdge&) const = default;
};

struct DrawnText {
    std::shared_ptr<const TextLayout> layout;
    TextEdge edge;

    bool operator==(const DrawnText&) const = default;
};

struct DrawItem {
    std::variant<DrawnSprite, DrawnShape, DrawnText> what;
    Mat4 toWorld{1};
    Color color = white;
    bool additive = false;
    std::optional<Rect> clip; ///< In world x and y.

    bool operator==(const DrawItem&) const = default;
};

struct Lighting {
    struct Sun {
        Vec3 direction;
        Vec3 color;

        bool operator==(const Sun&) const = default;
    };
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;

        bool operator==(const Lamp&) const = default;
    };
    static constexpr std::size_t mostSuns = 2;
    static constexpr std::size_t mostLamps = 4;

    Vec3 sky{0};    ///< Falls on what faces up.
    Vec3 ground{0}; ///< Falls on what faces down.
    std::vector<Sun> suns;
    std::vector<Lamp> lamps;

    bool operator==(const Lighting&) const = default;
};

/// What one camera sees, far to near. It is drawn over the passes before it, whatever their depths.
struct DrawPass {
    Lens lens;
    std::optional<Color> background;
    Lighting lighting;
    std::vector<DrawItem> items;

    bool operator==(const DrawPass&) const = default;
};

/// A whole picture as plain data. It refers to no scene object, so it can be drawn later and at any size.
struct DrawList {
    std::vector<DrawPass> passes;
};

} // namespace platform
