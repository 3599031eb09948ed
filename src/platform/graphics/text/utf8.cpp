/*
 * Converts between UTF-8 and code points. Both directions put a replacement mark in place of what
 * is no Unicode character, so the output of `encodeUtf8` is well formed for any input.
 */
#include "platform/graphics/text/utf8.h"

#include <array>
#include <bit>

namespace platform {
namespace {

/// The first code point that needs a sequence of one, two, three and four bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte tell the length: 0xE2 is 11100010, so three bytes. A
    // single one bit marks a continuation byte, which cannot start a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacementMark;
    }
    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in `text` and starts the next code point.
        if (text.empty() || !isContinuation(text.front())) {
            return replacementMark;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80.
    return code >= firstOfLength[length - 1] && isCharacter(code) ? code : replacementMark;
}

void append(std::string& text, char32_t code) {
    int continuations = 3;
    while (code < firstOfLength[continuations]) {
        --continuations;
    }
    const unsigned leadBits = continuations == 0 ? 0 : 0xFF80 >> continuations;
    // The cast keeps the low eight bits. U+20AC has two continuations and becomes 0xE2 0x82 0xAC.
    text += static_cast<char>(leadBits | code >> 6 * continuations);
    while (continuations-- > 0) {
        text += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += takeCodePoint(text);
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) {
        append(text, isCharacter(code) ? code : replacementMark);
    }
    return text;
}

} // namespace platform
