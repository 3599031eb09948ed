#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace platform {

struct Node;
class Font;
using FontRef = std::shared_ptr<const Font>;

/// How much of each pixel one character covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the base line up to the first row.
    std::vector<std::uint8_t> coverage;
};

/// A scalable typeface. Its measures are in character sizes and unhinted, so they are the same on every screen
/// and without one. A character that it lacks comes from the "sans" font, or else is a replacement mark.
class Font {
public:
    /// An installed font by its short name, such as "comic-bold". Throws `ContentError` when it cannot be had.
    static FontRef named(std::string_view shortName);
    static std::filesystem::path fileOf(std::string_view shortName);
    /// The font of a text that names none.
    static const FontRef& standard();

    /// Throws a `ContentError` that names the file when it is no scalable font.
    explicit Font(const std::filesystem::path& file);

    float advance(char32_t code) const;
    float capitalHeight() const { return capitalHeight_; }

    /// A character at `size`, thickened all round by `outline` and moved right by `shift`, all in pixels.
    GlyphBitmap rasterise(char32_t code, float size, float outline, float shift) const;

private:
    struct Glyph {
        FT_FaceRec_* face;
        unsigned index;
        float advance;
    };
    const Glyph& glyph(char32_t code) const;
    Glyph findGlyph(char32_t code) const;

    std::shared_ptr<FT_FaceRec_> face_;
    float capitalHeight_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Scene files give a font by its short name.
void readPlain(FontRef& font, const Node& node);

} // namespace platform
