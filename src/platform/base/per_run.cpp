/*
 * Calls the registered discards from the last to the first, until none is left.
 */
#include "platform/base/per_run.h"

#include <vector>

namespace platform {
namespace {

constinit std::vector<void (*)()> discards;

} // namespace

void detail::atEndOfRun(void (*discard)()) {
    discards.push_back(discard);
}

void endRun() {
    while (!discards.empty()) {
        const auto discard = discards.back();
        // Taken off before the call, since a discard may itself register another.
        discards.pop_back();
        discard();
    }
}

} // namespace platform
