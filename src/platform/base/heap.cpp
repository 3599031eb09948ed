#include "platform/base/heap.h"

#include <malloc.h>

#include <memory>

namespace platform {

void reserveHeap(std::size_t bytes) {
    // Left to itself, the allocator would give a block of this size straight back. A sanitizer's own one refuses.
    const int threshold = static_cast<int>(2 * bytes);
    if (mallopt(M_MMAP_THRESHOLD, threshold) != 1 || mallopt(M_TRIM_THRESHOLD, threshold) != 1) {
        return;
    }
    constexpr std::size_t smallestPage = 4096;
    const auto block = std::make_unique_for_overwrite<char[]>(bytes);
    for (std::size_t at = 0; at < bytes; at += smallestPage) {
        static_cast<volatile char&>(block[at]) = 0;
    }
}

} // namespace platform
