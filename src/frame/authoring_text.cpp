/*
 * Cuts hand-written text into views, reads numbers from it, and reports a bad place as an error
 * with its line. `lineOf` finds the line by counting from the start of the file's text up to the
 * view, so whatever is passed to `refuse` or `requireText` must point into that very text and not
 * into a copy.
 */
#include "frame/authoring_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace casebook::authoring {
namespace {

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = result.ec == std::errc() && result.ptr == text.data() + text.size();
    // For an int, " 12 " gives 12, while "12px" stops at the "p" and gives nothing, as does a
    // value out of range. `from_chars` also reads "inf" and "nan" as floats, which `isfinite`
    // turns away.
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// The length of the UTF-8 sequence that begins there, or 0 for a NUL byte or a malformed sequence.
size_t sequenceAt(std::string_view text, size_t at) {
    // Past the end this gives 0, which is below every allowed second or later byte, so a sequence
    // cut short counts as malformed.
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return lead == 0 ? 0 : 1;
    }
    // The lowest and highest second byte rule out overlong forms, surrogates and code points above U+10FFFF.
    struct Form {
        unsigned firstLead, lastLead, lowestSecond, highestSecond;
        size_t length;
    };
    constexpr Form forms[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
                              {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                              {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    for (const Form& form : forms) {
        if (lead < form.firstLead || lead > form.lastLead) {
            continue;
        }
        // The bytes E2 82 AC match the third form: 82 lies within 80 to BF, AC is a valid third
        // byte, and the length is 3. A lead of C0 matches no form and ends in the 0 below.
        bool isWhole = byte(1) >= form.lowestSecond && byte(1) <= form.highestSecond;
        for (size_t i = 2; i < form.length; ++i) {
            isWhole = isWhole && byte(i) >= 0x80 && byte(i) <= 0xBF;
        }
        return isWhole ? form.length : 0;
    }
    return 0;
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // With "," as separator, "a,,b" gives "a" and "b". The separator needs at least one character,
    // as an empty piece moves the text on by the separator's length alone.
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        // No separator follows the last piece, and `remove_prefix` must not go beyond the end: for
        // a final "b" the sum is 2, cut down to 1.
        text.remove_prefix(std::min(text.size(), piece.size() + separator.size()));
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        // An empty view at the text's end rather than a default one, so that it still points into
        // the file and `lineOf` can use it.
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> toInt(std::string_view text) {
    return toNumber<int>(text);
}

std::optional<float> toFloat(std::string_view text) {
    return toNumber<float>(text);
}

void refuse(const platform::TextFile& file, std::string_view place, std::string_view problem) {
    throw platform::ContentError(file.name, lineOf(file, place), problem);
}

int lineOf(const platform::TextFile& file, std::string_view place) {
    return static_cast<int>(std::count(file.text.data(), place.data(), '\n') + 1);
}

void requireText(const platform::TextFile& file, std::string_view place) {
    for (size_t at = 0; at < place.size();) {
        const size_t length = sequenceAt(place, at);
        if (length == 0) {
            // Starts at the bad byte, so the error names the line of that byte and not the line on
            // which `place` begins.
            refuse(file, place.substr(at), place[at] == '\0' ? "this line holds a NUL byte" : "this line is not UTF-8");
        }
        at += length;
    }
}

} // namespace casebook::authoring
