#pragma once

#include "support/target.h"

namespace casebook::test {

/// The part of the screen, in pixels, that the shown pictures of the thing and of all below it cover. None when nothing
/// of it is drawn.
std::optional<platform::Rect> screenExtentOf(const Target& target);

bool overlap(const platform::Rect& a, const platform::Rect& b);

} // namespace casebook::test
