/*
 * Keeps a text with its style and hands it to the renderer as a draw item. The setters just store
 * values; `layout()` notices the change when it is next asked.
 */
#include "platform/graphics/text/sprite_text.h"

#include "platform/scenes/fields.h"

namespace platform {

void SpriteText::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("Text", text_)("Font", style_.font)("CharacterSize", style_.characterSize);
    fields("CharacterSpacing", style_.characterSpacing)("LineSpacing", style_.lineSpacing);
    fields("Anchor", style_.anchor)("Alignment", style_.alignment)("WrapWidth", style_.wrapWidth);
    fields("Outline", edge_.outline)("OutlineColor", edge_.outlineColor);
    fields("Shadow", edge_.shadow)("ShadowColor", edge_.shadowColor);
}

void SpriteText::setFont(FontRef font, MaterialRef material) {
    setFont(std::move(font));
    setMaterial(std::move(material));
}

// The edge is not compared, since outline and shadow move no character. A change makes a new
// layout and leaves the old one as it was for whoever still shares it.
const std::shared_ptr<const TextLayout>& SpriteText::layout() const {
    if (!layout_ || laidOutText_ != text_ || laidOutStyle_ != style_) {
        laidOutText_ = text_;
        laidOutStyle_ = style_;
        layout_ = std::make_shared<TextLayout>(text_, style_);
    }
    return layout_;
}

void SpriteText::record(std::vector<DrawItem>& items, const Lens&) const {
    if (!layout()->characters.empty()) {
        // The call in the condition has just brought `layout_` up to date.
        items.emplace_back(blankItem()).what = DrawnText{layout_, edge_};
    }
}

} // namespace platform
