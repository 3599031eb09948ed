/*
 * Ties logging and pausing to one test: whether a debug menu factory exists.
 */
#include "frame/log/debug.h"

#include "debug/hooks.h"

namespace casebook {

void Debug::Break() {
    if (isDebugBuild()) {
        frameClock().setTimeScale(0);
    }
}

bool Debug::isDebugBuild() {
    return debug::hasMenuFactory();
}

} // namespace casebook
