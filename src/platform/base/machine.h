#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace platform {

enum class SystemLanguage { Unknown, English, French, German, Italian, Spanish, Japanese, Other };

/// What the program knows of the device that it runs on.
struct Machine {
    SystemLanguage language = SystemLanguage::English;
    std::string deviceModel = "Desktop";
    bool isDevelopmentBuild = false;
    int memoryMegabytes = 1024;
    /// Of the whole display, in pixels, however large the window is.
    glm::ivec2 displayResolution{960, 640};
};

const Machine& machine();

/// What the program has allocated, or else, where the allocator does not tell, what it holds in memory.
std::size_t heapBytesInUse();

/// Asks the program to end after this frame.
void quit();
bool isQuitting();

} // namespace platform
