/*
 * Finds installed fonts, measures their characters and renders them to coverage bitmaps through
 * FreeType. named opens a font once for each short name, and glyph remembers for each character
 * which face and index supply it, perhaps from the fallback font. Both advance and rasterise go
 * through glyph, so measuring and drawing agree on that choice. Measures are fractions of the
 * character size, so one face serves every size. The caches and the state of the faces change even
 * in const methods, without a lock.
 */
#include "platform/graphics/text/font.h"

#include "platform/graphics/text/utf8.h"
#include "platform/scenes/node.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The values must equal the file names on disk exactly, since fileOf compares them whole.
const std::map<std::string_view, std::string_view> installedFonts{
    {"comic", "ComicNeue-Regular.otf"},
    {"comic-bold", "ComicNeue-Bold.otf"},
    {"comic-italic", "ComicNeue-Italic.otf"},
    {"comic-bold-italic", "ComicNeue-BoldItalic.otf"},
    {"courier", "Courier Prime.otf"},
    {"courier-bold", "Courier Prime Bold.otf"},
    {"courier-italic", "Courier Prime Italic.otf"},
    {"sans", "DejaVuSans.ttf"},
    {"sans-bold", "DejaVuSans-Bold.ttf"},
    {"serif", "DejaVuSerif.ttf"},
    {"serif-bold", "DejaVuSerif-Bold.ttf"},
    {"mono", "DejaVuSansMono.ttf"},
    {"mono-bold", "DejaVuSansMono-Bold.ttf"},
};

/// Every face holds on to the library, so the order in which statics go does not matter.
const std::shared_ptr<FT_LibraryRec_>& library() {
    static const auto shared = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) {
            throw std::runtime_error("cannot start FreeType");
        }
        return std::shared_ptr<FT_LibraryRec_>(opened, FT_Done_FreeType);
    }();
    return shared;
}

std::shared_ptr<FT_FaceRec_> openFace(const fs::path& file) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library().get(), file.c_str(), 0, &opened) == 0) {
        // The deleter's copy of the library pointer outlives the call to FT_Done_Face.
        // FT_Done_FreeType would destroy the remaining faces itself, so it has to come after.
        std::shared_ptr<FT_FaceRec_> face(opened, [owner = library()](FT_Face done) { FT_Done_Face(done); });
        // Measures divide by units_per_EM, which only scalable fonts have. The face is already
        // owned here, so refusing it closes it.
        if (FT_IS_SCALABLE(opened)) {
            return face;
        }
    }
    throw ContentError(format("cannot read the font \"{}\"", file.string()));
}

// Font units do not depend on the size that rasterise last set on the face. A glyph that fails to
// load measures 0.
FT_Glyph_Metrics unscaledMetrics(FT_Face face, unsigned index) {
    return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
}

float inCharacterSizes(FT_Pos length, FT_Face face) {
    return static_cast<float>(length) / face->units_per_EM;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos toFixedPoint(float pixels) {
    return std::lround(pixels * 64);
}

void thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library().get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which makes the glyph larger by `pixels` all round. On
        // success the old glyph is freed and replaced; on failure it stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphBitmap copy{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < copy.height && copy.width > 0; ++y) {
        // Rows in FreeType's buffer can be padded, so each starts a pitch after the last, while
        // the copy packs them tightly. An empty glyph, such as a space, copies nothing.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

} // namespace

fs::path Font::fileOf(std::string_view shortName) {
    const auto known = installedFonts.find(shortName);
    if (known == installedFonts.end()) {
        throw ContentError(format("there is no font \"{}\"", shortName));
    }
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With the error code, a folder that does not exist yields no entries instead of throwing.
        std::error_code absent;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, absent)) {
            if (entry.path().filename() == known->second) {
                return entry.path();
            }
        }
    }
    throw ContentError(format("the font \"{}\" is not installed", known->second));
}

FontRef Font::named(std::string_view shortName) {
    static std::map<std::string, FontRef, std::less<>> opened;
    if (const auto found = opened.find(shortName); found != opened.end()) {
        return found->second;
    }
    // The cache owns its fonts until the program ends. If opening throws, nothing is stored and
    // the next call tries again.
    return opened.emplace(shortName, std::make_shared<Font>(fileOf(shortName))).first->second;
}

const FontRef& Font::standard() {
    static const FontRef font = named("comic-bold");
    return font;
}

Font::Font(const fs::path& file) : face_(openFace(file)) {
    FT_Face face = face_.get();
    capitalHeight_ = inCharacterSizes(unscaledMetrics(face, FT_Get_Char_Index(face, 'H')).horiBearingY, face);
}

float Font::advance(char32_t code) const {
    return glyph(code).advance;
}

const Font::Glyph& Font::glyph(char32_t code) const {
    const auto known = glyphs_.find(code);
    // findGlyph finishes before the insertion, so it may itself add the replacement mark to the
    // cache.
    return known != glyphs_.end() ? known->second : glyphs_.emplace(code, findGlyph(code)).first->second;
}

Font::Glyph Font::findGlyph(char32_t code) const {
    FT_Face face = face_.get();
    const unsigned index = FT_Get_Char_Index(face, code);
    // Index 0 means that the face lacks the character. The search goes on to "sans", then to the
    // replacement mark within "sans", and ends with that face's own missing-glyph shape if even
    // the mark is absent. The result may thus name a face of another font, which stays open
    // because named keeps it.
    if (index == 0) {
        if (const FontRef fallback = named("sans"); fallback.get() != this) {
            return fallback->glyph(code);
        }
        if (code != replacementMark) {
            return glyph(replacementMark);
        }
    }
    return {face, index, inCharacterSizes(unscaledMetrics(face, index).horiAdvance, face)};
}

GlyphBitmap Font::rasterise(char32_t code, float size, float outline, float shift) const {
    const Glyph& wanted = glyph(code);
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so `size` is in pixels. Embedded bitmaps are refused
    // because only outlines can be thickened, and FT_Get_Glyph takes a copy that this method must
    // free.
    if (FT_Set_Char_Size(wanted.face, 0, toFixedPoint(size), 72, 72) != 0 ||
        FT_Load_Glyph(wanted.face, wanted.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(wanted.face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        thicken(shape, outline);
    }
    // Moves the outline before it is rendered, so that a glyph can sit between pixels: a shift of
    // 0.25 becomes 16.
    FT_Vector origin{toFixedPoint(shift), 0};
    GlyphBitmap bitmap;
    // Success frees the outline and puts a bitmap glyph in `shape`, which makes the cast valid.
    // Either way, one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

void readPlain(FontRef& font, const Node& node) {
    // An empty name leaves the font null; an unknown one throws from fileOf.
    font = node.asText().empty() ? nullptr : Font::named(node.text);
}

} // namespace platform
