#pragma once

#include <string_view>

namespace casebook::test {

/// One look at a piece of evidence.
struct Find {
    int mysteryID;
    std::string_view point;
    float zoom;
    std::string_view touchObject;
    /// Set by its reaction.
    int flag;
};

/// The look to take next in the spot that shows. Null when none is left.
const Find* nextFind();

} // namespace casebook::test
