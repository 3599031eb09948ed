#pragma once

#include "platform/desktop/drawing/image.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace casebook::test {

/// The reading of a clock, such as CLOCK_MONOTONIC or CLOCK_THREAD_CPUTIME_ID, in milliseconds.
inline double millisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The processor time of all the program's threads, the software rasterizer's among them, in milliseconds. Unlike the
/// time on the clock, it hardly grows when other programs compete for the cores.
inline double processMilliseconds() {
    return millisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

/// Saves the picture as NAME.png if the variable CASEBOOK_SHOTS names a folder, for a look at what was measured.
inline void keepShot(const platform::Image& picture, std::string_view name) {
    if (const char* folder = std::getenv("CASEBOOK_SHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        picture.savePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
}

} // namespace casebook::test
