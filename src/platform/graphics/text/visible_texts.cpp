/*
 * Works out which texts can be seen by replaying the screen's draw passes without drawing them.
 * Each text that lands on the screen joins a list with the pixels it takes up, and a later plain
 * sprite strikes out those it covers whole. This rests on the items coming in the order in which
 * they are drawn.
 */
#include "platform/graphics/text/visible_texts.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shape.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/graphics/text/text_layout.h"

#include <limits>
#include <typeinfo>

namespace platform {
namespace {

/// A part of the screen, in pixels.
struct Area {
    // The limits start the wrong way round, so that the first point sets both, and an area without
    // points is empty.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x >= high.x || low.y >= high.y; }
    Area operator&(const Area& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const Area&) const = default;
};

struct ShownText {
    std::string text;
    Area area;
};

// Takes the box around all four projected corners, so a turned rectangle gets a somewhat larger
// area than it fills.
Area project(const Rect& rect, const Mat4& toWorld, const Lens& lens) {
    Area area;
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 corner = toWorld * Vec4(rect.min() + rect.size() * share, 0, 1);
        const Vec2 pixel = lens.worldToScreen(corner, Screen::size());
        area = {glm::min(area.low, pixel), glm::max(area.high, pixel)};
    }
    return area;
}

Area shownArea(const DrawItem& item, const Rect& rect, const Lens& lens) {
    const float depth = lens.depthOf(item.toWorld[3]);
    if (depth < lens.nearPlane || depth > lens.farPlane) {
        return {};
    }
    const Area area = project(rect, item.toWorld, lens) & Area{Vec2(0), Screen::size()};
    // The clip rectangle is in world x and y. Only the item's depth is applied to it, not its
    // place or rotation.
    Mat4 atItsDepth(1);
    atItsDepth[3].z = item.toWorld[3].z;
    return item.clip ? area & project(*item.clip, atItsDepth, lens) : area;
}

void draw(std::vector<ShownText>& shown, const DrawItem& item, const Lens& lens) {
    const auto* text = std::get_if<DrawnText>(&item.what);
    const auto* sprite = std::get_if<DrawnSprite>(&item.what);
    if (text && item.color.a > 0.01f) {
        if (const Area area = shownArea(item, text->layout->bounds, lens); !area.isEmpty()) {
            shown.push_back({text->layout->plainText, area});
        }
    } else if (sprite && !sprite->picture && item.color.a >= 1 && !item.additive) {
        // A cover that is off the screen is an empty area here and strikes out nothing.
        const Area cover = shownArea(item, sprite->rect, lens);
        // A text goes only when its whole visible area lies inside the cover; one that is partly
        // covered stays.
        std::erase_if(shown, [&](const ShownText& below) { return (below.area & cover) == below.area; });
    }
}

/// A text may show; a shape, and anything else that draws a picture, can neither show a text nor hide one.
bool mayShowOrHideText(const Renderer& renderer) {
    // This is the exact type of the object, so a class derived from `Shape` does not count as a
    // shape here.
    const std::type_info& type = typeid(renderer);
    return type == typeid(SpriteText) || (type != typeid(Shape) && !renderer.picture());
}

} // namespace

std::vector<std::string> visibleTexts() {
    std::vector<ShownText> shown;
    for (const DrawPass& pass : Camera::recordScreen(mayShowOrHideText).passes) {
        // A pass with a background starts the list afresh: what earlier passes drew lies beneath
        // it.
        if (pass.background) {
            shown.clear();
        }
        for (const DrawItem& item : pass.items) {
            draw(shown, item, pass.lens);
        }
    }
    std::vector<std::string> texts;
    for (ShownText& text : shown) {
        texts.push_back(std::move(text.text));
    }
    return texts;
}

} // namespace platform
