#pragma once

#include "platform/graphics/anchor.h"
#include "platform/graphics/text/font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Alignment { Left, Center, Right };

/// All that decides where the characters of a text go. Lengths are in the text's local units.
struct TextStyle {
    FontRef font; ///< None is the standard font.
    float characterSize = 24;
    float characterSpacing = 0;
    float lineSpacing = 1.2f; ///< From one line to the next, in character sizes.
    float wrapWidth = 0;      ///< 0 breaks lines at line feeds only.
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;

    /// How far the pen moves for one character.
    float advance(char32_t code) const;
    /// The width of the widest line, unwrapped. The characters of colour tags count like any others.
    float widthOf(std::string_view text) const;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t code;
    Vec2 pen;                ///< Its left end on the base line.
    std::optional<Vec3> dye; ///< The colour that the last tag before it gave.
};

/// A text set in lines around its anchor. A colour tag such as "[#ff8800]" dyes what follows it and takes no room.
struct TextLayout {
    TextLayout(std::string_view text, const TextStyle& style);

    FontRef font;
    float characterSize;
    std::vector<PlacedCharacter> characters;
    Rect bounds;
    std::string plainText; ///< Without its tags, and unwrapped.
};

} // namespace platform
