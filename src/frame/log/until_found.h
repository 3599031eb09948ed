#pragma once

#include "frame/vocabulary.h"

#include <functional>

// For a set-up that waits for something which ought to be there already. The warning is logged in every frame that it
// is not; an empty one is not logged.
namespace casebook {

Routine untilFound(std::function<bool()> isThere, std::string warning);
/// Waits for an active object of that name.
Routine untilFound(std::string_view objectName, std::string warning = {});

} // namespace casebook
