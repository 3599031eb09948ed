#include "frame/authoring_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace casebook::authoring {
namespace {

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = result.ec == std::errc() && result.ptr == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        text.remove_prefix(std::min(text.size(), piece.size() + separator.size()));
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> toInt(std::string_view text) {
    return toNumber<int>(text);
}

std::optional<float> toFloat(std::string_view text) {
    return toNumber<float>(text);
}

void refuse(const platform::TextFile& file, std::string_view place, std::string_view problem) {
    const auto line = std::count(file.text.data(), place.data(), '\n') + 1;
    throw platform::ContentError(file.name, static_cast<int>(line), problem);
}

} // namespace casebook::authoring
