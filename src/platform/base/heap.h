#pragma once

#include <cstddef>

namespace platform {

/// Has the system hand over this much heap at once, and keeps it. A frame that loads a scene would otherwise spend
/// most of its time on being given fresh pages.
void reserveHeap(std::size_t bytes);

} // namespace platform
