#include "platform/base/machine.h"

#include "platform/base/per_run.h"

namespace platform {
namespace {

struct QuitRequest {
    bool isMade = false;
};

} // namespace

const Machine& machine() {
    return perRun<Machine>();
}

void quit() {
    perRun<QuitRequest>().isMade = true;
}

bool isQuitting() {
    return perRun<QuitRequest>().isMade;
}

} // namespace platform
