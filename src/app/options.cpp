/*
 * Turns the command-line arguments into Options, or throws UsageError with a message for the user.
 * Parsing goes from left to right, so a repeated option keeps its last value, and a bad argument
 * after --help still throws.
 */
#include "app/options.h"

#include "platform/base/format.h"

#include <charconv>

namespace casebook {
namespace {

constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

// The number must fill the whole text: "640px" stops at the p and fails, as do an empty text and a
// number too large for int. The side may be overwritten even when the result is false.
bool readSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && rest == end && side >= shortestSide && side <= longestSide;
}

platform::Screen::Size readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    platform::Screen::Size size{};
    // "960x640" splits at index 3 into 960 and 640. In "960x640x2" the second part is "640x2",
    // which readSide refuses.
    if (cross == text.npos || !readSide(text.substr(0, cross), size.x) || !readSide(text.substr(cross + 1), size.y)) {
        throw UsageError(
            platform::format("bad size \"{}\": expected WxH, each from {} to {}", text, shortestSide, longestSide));
    }
    return size;
}

} // namespace

const std::string_view Options::usage = R"(Usage: casebook [OPTION]...
  --content DIR    play the scenes, pictures and sounds in DIR
  --save-dir DIR   keep the save data in DIR, not in the user's data folder
  --size WxH       open the window at this size (default 960x640)
  --help           show this text
)";

Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the argument after the option and steps past it, so the loop goes on with the next
        // option. An empty argument counts as missing.
        const auto value = [&] {
            if (next == arguments.end() || next->empty()) {
                throw UsageError(platform::format("{} needs a value", option));
            }
            return *next++;
        };
        if (option == "--content") {
            options.contentFolder = value();
        } else if (option == "--save-dir") {
            options.saveFolder = value();
        } else if (option == "--size") {
            options.windowSize = readSize(value());
        } else if (option == "--help") {
            options.wantsHelp = true;
        } else {
            throw UsageError(platform::format("unknown option \"{}\"", option));
        }
    }
    return options;
}

} // namespace casebook
