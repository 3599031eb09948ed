#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t replacementMark = U'\uFFFD';

/// The code points of a text. Each malformed sequence becomes one replacement mark.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace platform
