#pragma once

// What the name of a touch object tells. "obj001_evi_003_b" is a variant of the third evidence of the first case.

#include <optional>
#include <string>
#include <string_view>

namespace casebook {

/// The card that it gives: "card001_evi_003".
std::string cardNameOf(std::string_view touchObject);
/// The number of its look flag, 3; none unless that is written with two digits and the save record has such a flag.
std::optional<int> markerIDOf(std::string_view touchObject);
/// Whether two objects are variants of one evidence. Both need a suffix for that.
bool areVariants(std::string_view one, std::string_view other);

} // namespace casebook
