/*
 * Gives tests named opaque colours and a matcher that compares pixels with a small tolerance.
 */
#pragma once

#include "platform/base/format.h"
#include "platform/desktop/drawing/image.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <gmock/gmock.h>

namespace casebook::test {

inline constexpr platform::Pixel red{255, 0, 0, 255};
inline constexpr platform::Pixel green{0, 255, 0, 255};
inline constexpr platform::Pixel blue{0, 0, 255, 255};
inline constexpr platform::Pixel dark{0, 0, 0, 255};

MATCHER_P(IsAbout, wanted, "") {
    *result_listener << platform::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    // Signed integers keep a negative difference intact for `abs`. Each channel, alpha included,
    // may be off by 3: for 255, 252 passes and 251 does not.
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(arg) - glm::ivec4(wanted)), glm::ivec4(3)));
}

} // namespace casebook::test
