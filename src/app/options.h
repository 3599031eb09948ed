#pragma once

#include "platform/graphics/screen.h"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace casebook {

/// What the command line asks for. A folder that is left out is empty.
struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;
    platform::Screen::Size windowSize = platform::Screen::designSize;
    bool wantsHelp = false;

    /// Throws `UsageError`.
    static Options parse(std::span<const std::string_view> arguments);
    static const std::string_view usage;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace casebook
