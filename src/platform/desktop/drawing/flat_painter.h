#pragma once

#include "platform/desktop/drawing/glyph_atlas.h"
#include "platform/desktop/drawing/quad_batch.h"
#include "platform/graphics/draw_list.h"

namespace platform {

class PictureTextures;

/// How the plane of a flat item falls on the pixels.
struct Placement {
    Placement(const Lens& lens, const Mat4& worldToClip, const Mat4& toWorld, Vec2 screen);

    Vec4 toClip(Vec2 local) const { return localToClip * Vec4(local, 0, 1); }
    /// The nearest local point that lies between pixels along both axes. Only for an upright item.
    Vec2 snapped(Vec2 local) const;
    bool isSeen(const Rect& local) const;

    Mat4 localToClip;
    Vec2 origin;       ///< The pixel of the local origin.
    Vec2 scale;        ///< Pixels for each local unit; negative where an upright item is mirrored.
    float screenScale; ///< Pixels for each unit of the design frame.
    bool upright;      ///< Its axes run along the pixel grid.
};

/// Draws sprites and texts. What is upright is fitted to the pixel grid, so that it is sharp.
class FlatPainter {
public:
    explicit FlatPainter(PictureTextures& pictures) : pictures_(pictures) {}

    /// `rendered` is the texture of the sprite's render texture, or 0.
    void paint(const DrawItem& item, const DrawnSprite& sprite, const Placement& placement, GLuint rendered);
    void paint(const DrawItem& item, const DrawnText& text, const Placement& placement);
    /// Starts decoding the sprite's picture for that placement, and draws nothing. True once it is decoded.
    bool prepare(const DrawnSprite& sprite, const Placement& placement);
    void flush() { batch_.flush(); }
    void endFrame() { glyphs_.endFrame(); }

private:
    /// One of the layers of a text: its shadow, its outline or its face.
    struct Coat {
        Color color;
        bool takesDye;
        float outline;
        Vec2 offset;
    };

    void paintCoat(const DrawItem& item, const TextLayout& layout, const Coat& coat, const Placement& placement);
    const GlyphAtlas::Slot* findGlyph(const GlyphAtlas::Key& key);

    PictureTextures& pictures_;
    GlyphAtlas glyphs_;
    QuadBatch batch_;
};

} // namespace platform
