/*
 * Tests before it waits, so something that is already there costs no frame.
 */
#include "frame/log/until_found.h"

#include "frame/log/debug.h"

namespace casebook {

Routine untilFound(std::function<bool()> isThere, std::string warning) {
    while (!isThere()) {
        if (!warning.empty()) {
            Debug::LogWarning("{}", warning);
        }
        co_await nextFrame();
    }
}

Routine untilFound(std::string_view objectName, std::string warning) {
    // The name is copied because the view's text may be gone before the wait ends.
    return untilFound([name = std::string(objectName)] { return bool(findObject(name)); }, std::move(warning));
}

} // namespace casebook
