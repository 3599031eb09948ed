/*
 * Describes the device, measures the program's memory and holds the request to quit. The
 * description and the request are per-run state, so a new run starts with the defaults and no
 * request. `quit` only sets a flag, which `isQuitting` reads.
 */
#include "platform/base/machine.h"

#include "platform/base/per_run.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace platform {
namespace {

struct QuitRequest {
    bool isMade = false;
};

std::size_t residentBytes() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first number is read only to get to the second. If the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

const Machine& machine() {
    return perRun<Machine>();
}

std::size_t heapBytesInUse() {
#if __has_feature(address_sanitizer)
    const std::size_t allocated = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that were mapped on their own are counted apart from the rest of the heap.
    const std::size_t allocated = heap.uordblks + heap.hblkhd;
#endif
    return allocated > 0 ? allocated : residentBytes();
}

void quit() {
    perRun<QuitRequest>().isMade = true;
}

bool isQuitting() {
    return perRun<QuitRequest>().isMade;
}

} // namespace platform
