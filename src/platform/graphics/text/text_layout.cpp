/*
 * Sets a UTF-8 text in lines and gives each character its pen position. The text is decoded, its
 * colour tags become dyes on the characters after them, and the characters are broken into lines,
 * measured and placed inside a rectangle about the anchor. Lines are spans into the layout's own
 * characters, so that list must keep its size until the last pen is set.
 */
#include "platform/graphics/text/text_layout.h"

#include "platform/graphics/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace platform {
namespace {

using Line = std::span<PlacedCharacter>;

constexpr std::size_t tagLength = 9;

std::optional<Vec3> leadingColorTag(std::u32string_view text) {
    if (text.size() < tagLength || !text.starts_with(U"[#") || text[tagLength - 1] != ']') {
        return std::nullopt;
    }
    const std::string digits = encodeUtf8(text.substr(2, 6));
    const char* const end = digits.data() + digits.size();
    unsigned rgb = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so anything short of six
    // digits leaves the tag as ordinary text.
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    // "ff8800" gives 255, 136 and 0, hence about (1, 0.53, 0).
    return Vec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f;
}

std::vector<PlacedCharacter> dyedCharacters(std::u32string_view text) {
    std::vector<PlacedCharacter> characters;
    std::optional<Vec3> dye;
    while (!text.empty()) {
        if (const auto tag = leadingColorTag(text)) {
            dye = tag;
            text.remove_prefix(tagLength);
        } else {
            characters.push_back({text.front(), Vec2(0), dye});
            text.remove_prefix(1);
        }
    }
    return characters;
}

/// Takes the first line off `rest`, together with the line feed or the blank at which it breaks.
/// A word that is wider than a whole line breaks where the room ends.
Line takeLine(Line& rest, const TextStyle& style) {
    const auto take = [&rest](std::size_t length, std::size_t dropped) {
        const Line line = rest.first(length);
        rest = rest.subspan(length + dropped);
        return line;
    };
    std::size_t lastBlank = 0;
    // Each advance includes the spacing after its character. Starting one spacing below zero
    // leaves just the gaps between characters.
    float width = -style.characterSpacing;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') {
            return take(i, 1);
        }
        if (rest[i].code == ' ') {
            lastBlank = i;
        }
        width += style.advance(rest[i].code);
        // `i > 0` lets a line keep at least one character however narrow the room is; without it
        // nothing would be taken and `breakIntoLines` would never end. A `lastBlank` of 0 means no
        // blank, or one at the very start, where a break would leave an empty line.
        if (style.wrapWidth > 0 && width > style.wrapWidth && i > 0) {
            return lastBlank > 0 ? take(lastBlank, 1) : take(i, 0);
        }
    }
    return take(rest.size(), 0);
}

std::vector<Line> breakIntoLines(Line rest, const TextStyle& style) {
    // `takeLine` swallows the line feed at which it breaks, so the empty line after a final one
    // has to be added by hand: "a\n" has two lines. An empty text gets one line too, which
    // `blockSize` relies on when it subtracts one.
    const bool endsWithEmptyLine = rest.empty() || rest.back().code == '\n';
    std::vector<Line> lines;
    while (!rest.empty()) {
        lines.push_back(takeLine(rest, style));
    }
    if (endsWithEmptyLine) {
        lines.emplace_back();
    }
    return lines;
}

float drawnWidth(Line line, const TextStyle& style) {
    float width = line.empty() ? 0 : -style.characterSpacing;
    for (const PlacedCharacter& character : line) {
        width += style.advance(character.code);
    }
    return width;
}

Vec2 blockSize(const std::vector<Line>& lines, const TextStyle& style) {
    float width = 0;
    for (const Line line : lines) {
        width = std::max(width, drawnWidth(line, style));
    }
    // The first line counts one character size and each further one the line spacing: three lines
    // at size 10 and spacing 1.2 are 34 high.
    return {width, style.characterSize * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1))};
}

} // namespace

float TextStyle::advance(char32_t code) const {
    // Control characters, the line feed among them, have no width and get no spacing either.
    if (code < ' ') {
        return 0;
    }
    return (font ? font : Font::standard())->advance(code) * characterSize + characterSpacing;
}

float TextStyle::widthOf(std::string_view text) const {
    float widest = 0;
    float line = 0;
    for (const char32_t code : decodeUtf8(text)) {
        line = code == '\n' ? 0 : line + advance(code);
        widest = std::max(widest, line);
    }
    return widest;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : font(style.font ? style.font : Font::standard()), characterSize(style.characterSize),
      characters(dyedCharacters(decodeUtf8(text))) {
    for (const PlacedCharacter& character : characters) {
        plainText += encodeUtf8({&character.code, 1});
    }
    const std::vector<Line> lines = breakIntoLines(characters, style);
    bounds = anchoredRect(style.anchor, blockSize(lines, style));

    // Capitals stand in the middle of their line, so a centred label looks centred in every font.
    float baseLine = bounds.y + bounds.height - characterSize * (1 + font->capitalHeight()) / 2;
    for (const Line line : lines) {
        // The alignment's values 0, 1 and 2 become shares of 0, 0.5 and 1 of the spare width. A
        // centred line of 60 in a block of 100 starts 20 from its left side.
        float x = bounds.x + (bounds.width - drawnWidth(line, style)) * static_cast<float>(style.alignment) / 2;
        for (PlacedCharacter& character : line) {
            character.pen = {x, baseLine};
            x += style.advance(character.code);
        }
        baseLine -= characterSize * style.lineSpacing;
    }
    // Blanks draw nothing, but line breaks and pens needed them until here. Erasing moves the
    // characters, so `lines` must not be used from here on.
    std::erase_if(characters, [](const PlacedCharacter& character) { return character.code <= ' '; });
}

} // namespace platform
