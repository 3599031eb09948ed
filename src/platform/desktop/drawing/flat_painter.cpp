/*
 * Turns sprites and texts into textured quads and queues them in one batch. A Placement first
 * works out where the item's plane falls on the pixels, and an item that it finds unseen is
 * dropped. A sprite is cut into columns and rows, which are snapped to pixels or feathered, and
 * each cell becomes a quad. A text is painted in up to three coats of characters from the glyph
 * atlas. When the atlas is full, the batch is flushed before the atlas is cleared, since queued
 * quads still read it.
 */
#include "platform/desktop/drawing/flat_painter.h"

#include "platform/desktop/drawing/picture_textures.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr float largestGlyph = 300;

// Additive colours keep their light but get alpha 0, so a premultiplied blend hides nothing of
// what lies below. The added 0.5 rounds: {1, 0.5, 0} at alpha 0.5 becomes 128, 64, 0, 128.
Pixel premultiplied(Color color, bool additive) {
    const Vec4 c = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Vec4(Vec3(c) * c.a, additive ? 0 : c.a) * 255.0f + 0.5f;
}

int quarters(float pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

/// A line at which a sprite is cut into cells, along one axis.
struct Cut {
    float at;
    float uv;
    bool faded = false;
};

// Gives two cuts without a border and four with one, in rising order of position.
std::vector<Cut> cutsAlong(float start, float end, float startBorder, float endBorder, float pictureLength, bool flip) {
    std::vector<Cut> cuts{{start, 0}, {end, 1}};
    if (startBorder + endBorder > 0) {
        // Borders that need more room than there is shrink together: two of 10 on a length of 10
        // get a fit of 0.5 and meet at 5, while their share of the picture stays whole.
        const float fit = std::min(1.0f, (end - start) / (startBorder + endBorder));
        cuts.insert(cuts.begin() + 1, {{start + startBorder * fit, startBorder / pictureLength},
                                       {end - endBorder * fit, 1 - endBorder / pictureLength}});
    }
    // The reversal undoes the falling order that mirroring brings, so positions rise again while
    // uv runs down from 1. Cuts at 0, 2, 7 and 10 become 0, 3, 8 and 10.
    if (flip) {
        std::ranges::reverse(cuts);
        for (Cut& cut : cuts) {
            cut.at = start + end - cut.at;
        }
    }
    return cuts;
}

/// Lets both ends fade out over one pixel, which smooths edges that do not follow the pixel grid.
void feather(std::vector<Cut>& cuts, float pixel) {
    const auto fadeEnd = [pixel](Cut& end, const Cut& inner, float outward) {
        const float length = std::abs(inner.at - end.at);
        // The solid edge moves in by half a pixel and the transparent one lies half a pixel out,
        // so the fade is centred on the true edge. A cell no longer than a pixel keeps its solid
        // edge and only gains the outer half.
        const float share = length > pixel ? pixel / 2 / length : 0;
        const Cut outer{end.at + outward * pixel / 2, end.uv, true};
        end = {std::lerp(end.at, inner.at, share), std::lerp(end.uv, inner.uv, share)};
        return outer;
    };
    const Cut first = fadeEnd(cuts.front(), cuts[1], -1);
    const Cut last = fadeEnd(cuts.back(), cuts[cuts.size() - 2], 1);
    cuts.insert(cuts.begin(), first);
    cuts.push_back(last);
}

void fitToPixels(std::vector<Cut>& cuts, const Placement& placement, int axis) {
    const float pixel = 1 / std::abs(placement.scale[axis]);
    // An item thinner than a pixel could have both ends snapped to the same place and vanish, so
    // it is feathered even when upright.
    if (!placement.upright || cuts.back().at - cuts.front().at < pixel) {
        feather(cuts, pixel);
        return;
    }
    for (Cut& cut : cuts) {
        cut.at = placement.snapped(Vec2(cut.at))[axis];
    }
}

/// Whether the cell between two columns and two rows shows a texture of `texels` one texel to a pixel, each texel on a
/// whole pixel.
bool isOneToOne(const Placement& placement, std::array<Cut, 2> columns, std::array<Cut, 2> rows, glm::ivec2 texels) {
    if (texels == glm::ivec2(1)) {
        return true;
    }
    if (!placement.upright) {
        return false;
    }
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
    for (int axis = 0; axis < 2; ++axis) {
        for (const Cut& cut : axis == 0 ? columns : rows) {
            const float pixel = placement.origin[axis] + cut.at * placement.scale[axis];
            if (cut.faded || !isWhole(pixel) || !isWhole(cut.uv * static_cast<float>(texels[axis]))) {
                return false;
            }
        }
        const auto& [first, last] = axis == 0 ? columns : rows;
        const float pixels = (last.at - first.at) * placement.scale[axis];
        // Whole ends are not enough: 64 pixels that show 32 texels also begin and end on whole
        // ones. The absolute values let flipped and mirrored cells pass.
        if (std::abs(std::abs(pixels) - std::abs(last.uv - first.uv) * static_cast<float>(texels[axis])) > 1e-3f) {
            return false;
        }
    }
    return true;
}

/// Pixels for each unit of the sprite's picture. It is exact for a picture at its own size and otherwise goes up
/// in steps, so that one that grows is decoded a few times and not in every frame.
float pictureScale(const DrawnSprite& sprite, const Placement& placement) {
    if (!sprite.picture) {
        return 1;
    }
    Vec2 shown = glm::abs(placement.scale) / placement.screenScale;
    // With a border, the corners keep their size however far the rectangle stretches, so only the
    // placement counts.
    if (sprite.border == Border{}) {
        shown *= sprite.rect.size() / sprite.picture->size();
    }
    const float doublings = std::max(std::log2(std::max(shown.x, shown.y)), -4.0f);
    // Steps are half doublings, and the 0.1 lets a picture be enlarged by about 3.5 percent before
    // the next step. A shown size of 1 gives exactly 1; for 1.2, 0.53 - 0.1 is rounded up to 1,
    // which gives about 1.41.
    return placement.screenScale * std::exp2(std::ceil(doublings * 2 - 0.1f) / 2);
}

} // namespace

Placement::Placement(const Lens& lens, const Mat4& worldToClip, const Mat4& toWorld, Vec2 screen)
    : localToClip(worldToClip * toWorld), screenScale(screen.y / Screen::designSize.y) {
    const Mat4 toView = lens.view * toWorld;
    const float pixelsPerUnit = lens.pixelsPerUnit(std::max(toView[3].z, lens.nearPlane), screen);
    const Vec2 right = Vec2(toView[0]) * pixelsPerUnit;
    const Vec2 up = Vec2(toView[1]) * pixelsPerUnit;
    origin = screen / 2.0f + Vec2(toView[3]) * pixelsPerUnit;
    // A half turn in the plane still counts as upright, with both scales negative; a quarter turn
    // does not. Where the item is not upright, the scale holds plain lengths without a sign.
    upright = lens.orthographic && std::abs(right.y) + std::abs(up.x) < 1e-4f * screenScale;
    scale = upright ? Vec2(right.x, up.y)
                    : Vec2(glm::length(Vec3(toView[0])), glm::length(Vec3(toView[1]))) * pixelsPerUnit;
}

// With an origin at 100.3 and a scale of 2, local 5 falls on 110.3, goes to 110 and comes back as
// 4.85. The scale must not be 0, which isSeen rules out before anything is painted.
Vec2 Placement::snapped(Vec2 local) const {
    // The bias keeps edges that lie on half pixels from rounding apart.
    return (glm::floor(origin + local * scale + 0.51f) - origin) / scale;
}

bool Placement::isSeen(const Rect& local) const {
    if (std::abs(scale.x * scale.y) < 1e-8f || local.width <= 0 || local.height <= 0) {
        return false;
    }
    std::array<Vec4, 4> corners;
    std::ranges::transform(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, corners.begin(),
                           [&](Vec2 share) { return toClip(local.min() + local.size() * share); });
    return !liesOutsideView(corners);
}

void FlatPainter::paint(const DrawItem& item, const DrawnSprite& sprite, const Placement& placement, GLuint rendered) {
    const Rect& rect = sprite.rect;
    if (!placement.isSeen(rect)) {
        return;
    }
    const PictureTextures::Entry* picture =
        rendered != 0 ? nullptr : &pictures_.forSprite(sprite.picture, pictureScale(sprite, placement));
    const GLuint texture = picture != nullptr ? GLuint{picture->texture} : rendered;
    const Vec2 whole = sprite.picture ? sprite.picture->size() : Vec2(1);
    const Border& border = sprite.border;
    auto columns = cutsAlong(rect.x, rect.x + rect.width, border.left, border.right, whole.x, sprite.flipX);
    auto rows = cutsAlong(rect.y, rect.y + rect.height, border.bottom, border.top, whole.y, sprite.flipY);
    fitToPixels(columns, placement, 0);
    fitToPixels(rows, placement, 1);

    const Pixel color = premultiplied(item.color, item.additive);
    const auto corner = [&](std::size_t column, std::size_t row) -> QuadBatch::Vertex {
        const Cut& x = columns[column];
        const Cut& y = rows[row];
        const Vec4 position = placement.toClip({x.at, y.at});
        // Clip space runs from -1 to 1 and the texture from 0 to 1, so each corner reads the point
        // of the screen that it covers.
        const Vec2 uv = rendered != 0 ? Vec2(position) / position.w / 2.0f + 0.5f : Vec2(x.uv, y.uv);
        return {position, uv, x.faded || y.faded ? Pixel(0) : color};
    };
    for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
        for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
            // A rendered picture has the screen's size, and is read where each pixel lies.
            const bool isExact = picture == nullptr ? placement.upright
                                                    : isOneToOne(placement, {columns[x], columns[x + 1]},
                                                                 {rows[y], rows[y + 1]}, picture->size);
            batch_.add(texture, isExact, corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1));
        }
    }
}

// One that has yet to grow, as many do when they first show, is made ready at its own size in the design frame.
bool FlatPainter::prepare(const DrawnSprite& sprite, const Placement& placement) {
    if (!sprite.picture) {
        return true;
    }
    Placement grown = placement;
    // With both scales at 0, pictureScale would settle for one sixteenth, too coarse for the
    // picture once it has grown.
    if (std::abs(placement.scale.x * placement.scale.y) < 1e-8f) {
        grown.scale = Vec2(placement.screenScale);
    }
    return pictures_.prepareSprite(sprite.picture, pictureScale(sprite, grown));
}

void FlatPainter::paint(const DrawItem& item, const DrawnText& text, const Placement& placement) {
    const TextLayout& layout = *text.layout;
    const TextEdge& edge = text.edge;
    if (!placement.isSeen(layout.bounds)) {
        return;
    }
    const auto faded = [&item](Color color) { return withAlpha(color, color.a * item.color.a); };
    if (edge.shadow != Vec2(0)) {
        // Coats go from back to front. The shadow is widened by the outline, so that it matches
        // the outlined characters.
        paintCoat(item, layout, {faded(edge.shadowColor), false, edge.outline, edge.shadow}, placement);
    }
    if (edge.outline > 0) {
        paintCoat(item, layout, {faded(edge.outlineColor), false, edge.outline, Vec2(0)}, placement);
    }
    paintCoat(item, layout, {item.color, true, 0, Vec2(0)}, placement);
}

void FlatPainter::paintCoat(const DrawItem& item, const TextLayout& layout, const Coat& coat,
                            const Placement& placement) {
    const float shownSize = layout.characterSize * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    const bool onGrid = placement.upright && placement.scale.x > 0 && shownSize <= largestGlyph &&
                        std::abs(placement.scale.x - placement.scale.y) < 1e-3f;
    // Off the grid, characters are drawn from larger ones, which keeps them crisp through the filtering.
    const int size = onGrid ? quarters(shownSize) : quarters(std::ceil(std::min(shownSize * 1.5f, largestGlyph)));
    if (size < quarters(1)) {
        return;
    }
    // Local units for each texel of a character. A character size of 40 units shown at 20 pixels
    // off the grid is rasterised at 30 pixels, or 120 quarters, so a texel covers 40 * 4 / 120 =
    // 1.33 units.
    const float texel = onGrid ? 1 / placement.scale.x : layout.characterSize * 4 / static_cast<float>(size);
    GlyphAtlas::Key key{layout.font, 0, size, quarters(coat.outline / texel), 0};

    for (const PlacedCharacter& character : layout.characters) {
        Vec2 pen = character.pen + coat.offset;
        key.code = character.code;
        if (onGrid) {
            // Sideways the pen keeps quarter pixels, by asking for a character rasterised with
            // that shift; upward it goes to whole pixels. At 10.3 pixels x is 41, which is pixel
            // 10 with shift 1. It holds left of 0 too: -1 is pixel -1 with shift 3.
            const int x = quarters(placement.origin.x + pen.x / texel);
            key.shift = x & 3;
            pen = {(static_cast<float>(x >> 2) - placement.origin.x) * texel, placement.snapped(pen).y};
        }
        const GlyphAtlas::Slot* slot = findGlyph(key);
        if (slot == nullptr) {
            continue;
        }
        const std::optional<Vec3>& dye = character.dye;
        const Pixel color = premultiplied(
            coat.takesDye && dye ? Color{dye->r, dye->g, dye->b, coat.color.a} : coat.color, item.additive);
        const auto corner = [&](int right, int down) -> QuadBatch::Vertex {
            const glm::ivec2 within = slot->size * glm::ivec2(right, down);
            const Vec2 fromPen = slot->topLeftFromPen + glm::ivec2(within.x, -within.y);
            return {placement.toClip(pen + fromPen * texel), Vec2(slot->corner + within) / Vec2(GlyphAtlas::side),
                    color};
        };
        batch_.add(glyphs_.texture(), onGrid, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}

// The pointer is good until the next call, which may clear the atlas. Null means that the
// character does not fit even into an empty atlas, and the caller leaves it out.
const GlyphAtlas::Slot* FlatPainter::findGlyph(const GlyphAtlas::Key& key) {
    if (const GlyphAtlas::Slot* slot = glyphs_.find(key)) {
        return slot;
    }
    batch_.flush();
    glyphs_.clear();
    return glyphs_.find(key);
}

} // namespace platform
