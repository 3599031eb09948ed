/*
 * Finds the size of a PNG or SVG from its bytes without decoding the image. The constructor tells
 * the two apart by the PNG signature and takes everything else for SVG text. pngSize and svgSize
 * report a zero side for what they cannot read, so that one check in the constructor turns these
 * failures into a ContentError.
 */
#include "platform/graphics/picture.h"

#include "platform/scenes/content.h"

#include <algorithm>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view blanks = " \t\r\n";
constexpr float largestSide = 8192;

// The first byte counts most: 00 00 01 00 gives 256. Reading through unsigned char keeps bytes
// above 127 from turning negative.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) {
        value = value << 8 | byte;
    }
    return value;
}

/// Walks the chunks, each a length, a type, the data and a checksum, to see that none is cut short.
bool reachesLastChunk(std::string_view chunks) {
    // Four bytes each for length, type and checksum. Testing the size first keeps the subtraction
    // below from wrapping, and subtracting instead of adding keeps a huge length from overflowing.
    constexpr std::size_t framing = 12;
    while (chunks.size() >= framing && chunks.size() - framing >= bigEndian(chunks)) {
        if (chunks.substr(4, 4) == "IEND") {
            return true;
        }
        // A chunk with 13 bytes of data moves the view on by 25.
        chunks.remove_prefix(framing + bigEndian(chunks));
    }
    return false;
}

Vec2 pngSize(std::string_view png) {
    const std::string_view chunks = png.substr(pngSignature.size());
    // The walk comes first because its success proves that there are at least 12 bytes, which the
    // fixed positions here and below rely on.
    if (!reachesLastChunk(chunks) || chunks.substr(4, 4) != "IHDR") {
        return Vec2(0);
    }
    return {bigEndian(chunks.substr(8)), bigEndian(chunks.substr(12))};
}

std::string attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::size_t quote = tag.find_first_of("\"'", at);
        // The name must follow a blank, so that "width" is not found inside "stroke-width". The
        // value ends at the same kind of quote that opened it.
        if (blanks.find(tag[at - 1]) != blanks.npos && quote != tag.npos) {
            return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
        }
    }
    return {};
}

/// 0 unless the length is a plain number of pixels.
float pixels(const std::string& length) {
    std::istringstream in(length);
    float number = 0;
    std::string unit;
    in >> number >> unit;
    // "24" and "24px" give 24, while "100%" gives 0 and so sends svgSize to the viewBox.
    return unit.empty() || unit == "px" ? number : 0;
}

Vec2 svgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos || svg.find("</svg>", start) == svg.npos) {
        return Vec2(0);
    }
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    Vec2 size(pixels(attribute(tag, "width")), pixels(attribute(tag, "height")));
    // One missing side is enough for the viewBox to replace both: "0 0 32,16" gives 32 by 16.
    if (size.x == 0 || size.y == 0) {
        std::string viewBox = attribute(tag, "viewBox");
        std::ranges::replace(viewBox, ',', ' ');
        Vec2 corner;
        std::istringstream(viewBox) >> corner.x >> corner.y >> size.x >> size.y;
    }
    return size;
}

} // namespace

PictureRef Picture::load(const ContentFile& file) {
    return std::make_shared<Picture>(file.name, file.readAll());
}

// The members are initialised in their declared order, and size_ depends on that: it reads bytes_
// and scalable_.
Picture::Picture(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), scalable_(!bytes_.starts_with(pngSignature)),
      size_(scalable_ ? svgSize(bytes_) : pngSize(bytes_)) {
    if (std::min(size_.x, size_.y) < 1) {
        throw ContentError(format("the picture \"{}\" is no whole PNG or SVG with a size", name_));
    }
    if (std::max(size_.x, size_.y) > largestSide) {
        throw ContentError(format("the picture \"{}\" is larger than {} pixels", name_, largestSide));
    }
}

} // namespace platform
