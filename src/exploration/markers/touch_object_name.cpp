/*
 * Reads touch object names by length and position rather than by parsing their parts. The card
 * name, the look flag's number and the variant test thus all rest on the fixed layout of the first
 * 14 characters.
 */
#include "exploration/markers/touch_object_name.h"

#include "save/mystery/save_mystery_data.h"

namespace casebook {
namespace {

/// "obj001_evi_003", which ends in the id.
constexpr size_t stemLength = 14;
constexpr size_t longestCardName = 15;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

std::string cardNameOf(std::string_view touchObject) {
    constexpr std::string_view objectWord = "obj";
    std::string name(touchObject);
    // `at` need not move on after a replacement, since "card" holds no further "obj" to find.
    for (size_t at = name.find(objectWord); at != std::string::npos; at = name.find(objectWord, at)) {
        name.replace(at, objectWord.size(), "card");
    }
    // "obj001_evi_003_b" becomes "card001_evi_003_b", 17 characters, and loses its last part;
    // "card001_evi_003" has exactly 15 and stays whole.
    return name.size() > longestCardName ? name.substr(0, name.rfind('_')) : name;
}

std::optional<int> markerIDOf(std::string_view touchObject) {
    if (touchObject.size() < stemLength) {
        return std::nullopt;
    }
    const char tens = touchObject[stemLength - 2];
    const char ones = touchObject[stemLength - 1];
    const int id = (tens - '0') * 10 + (ones - '0');
    // `id` means something only if both characters are digits, so it is dropped otherwise.
    return isDigit(tens) && isDigit(ones) && id < SaveMysteryData::MarkerFlagCount ? std::optional(id) : std::nullopt;
}

// A name is no variant of itself; the first 14 characters must agree, whatever the suffixes are.
bool areVariants(std::string_view one, std::string_view other) {
    return one.size() > stemLength && other.size() > stemLength && one != other &&
           one.starts_with(other.substr(0, stemLength));
}

} // namespace casebook
