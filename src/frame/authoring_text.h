#pragma once

#include "platform/scenes/content.h"

#include <optional>
#include <vector>

// What the readers of hand-written text share: message tables, talk scripts, and the numbers in object names. Every
// view points into the text that it was cut from.
namespace casebook::authoring {

/// Empty pieces are dropped.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);

/// Empty unless the whole text, blanks around it aside, is such a number.
std::optional<int> toInt(std::string_view text);
std::optional<float> toFloat(std::string_view text);

/// Throws a `ContentError` with the line on which `place`, a part of the file's text, begins.
[[noreturn]] void refuse(const platform::TextFile& file, std::string_view place, std::string_view problem);
/// The line on which `place`, a part of the file's text, begins.
int lineOf(const platform::TextFile& file, std::string_view place);

/// Refuses a NUL byte or bytes that are not UTF-8 in `place`, a part of the file's text, at the line where they are.
void requireText(const platform::TextFile& file, std::string_view place);

} // namespace casebook::authoring
