#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text/text_layout.h"

namespace platform {

/// A UTF-8 text in its object's x and y. A colour tag such as "[#ff8800]" dyes what follows it; the rest has the
/// renderer's `color()`, whose alpha holds for all of it. Every change shows by itself.
class SpriteText final : public Renderer {
public:
    void describe(Fields& fields) override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    /// Never null.
    const FontRef& font() const { return style_.font ? style_.font : Font::standard(); }
    void setFont(FontRef font) { style_.font = std::move(font); }
    void setFont(FontRef font, MaterialRef material);
    /// A text keeps its own colour: the material's counts only while it has none.
    void setMaterial(MaterialRef material) override { material_ = std::move(material); }

    /// The height of a line, in local units.
    float characterSize() const { return style_.characterSize; }
    void setCharacterSize(float size) { style_.characterSize = size; }
    /// Added after each character, in local units.
    float characterSpacing() const { return style_.characterSpacing; }
    void setCharacterSpacing(float spacing) { style_.characterSpacing = spacing; }
    /// From one line to the next, in character sizes.
    float lineSpacing() const { return style_.lineSpacing; }
    void setLineSpacing(float spacing) { style_.lineSpacing = spacing; }

    Anchor anchor() const { return style_.anchor; }
    void setAnchor(Anchor anchor) { style_.anchor = anchor; }
    Alignment alignment() const { return style_.alignment; }
    void setAlignment(Alignment alignment) { style_.alignment = alignment; }
    /// 0 breaks lines at line feeds only.
    void setWrapWidth(float width) { style_.wrapWidth = width; }

    /// The width that the widest line of any text would have here. The characters of colour tags count too.
    float widthOf(std::string_view text) const { return style_.widthOf(text); }

    const std::shared_ptr<const TextLayout>& layout() const;
    Bounds localBounds() const override { return flatBounds(layout()->bounds); }
    void record(std::vector<DrawItem>& items, const Lens& lens) const override;

private:
    std::string text_;
    TextStyle style_;
    TextEdge edge_;

    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace platform
