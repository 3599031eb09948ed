#pragma once

#include <string>
#include <vector>

namespace platform {

/// The texts that are drawn on the screen now, far to near and without their colour tags. Left out are those that are
/// transparent, off the screen, clipped away, or under a render texture or a plain colour that hides them whole.
std::vector<std::string> visibleTexts();

} // namespace platform
