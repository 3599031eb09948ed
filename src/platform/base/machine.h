#pragma once

#include <string>

namespace platform {

enum class SystemLanguage { Unknown, English, French, German, Italian, Spanish, Japanese, Other };

/// What the program knows of the device that it runs on.
struct Machine {
    SystemLanguage language = SystemLanguage::English;
    std::string deviceModel = "Desktop";
    bool isDevelopmentBuild = false;
};

const Machine& machine();

/// Asks the program to end after this frame.
void quit();
bool isQuitting();

} // namespace platform
