#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// A value as the debug tools write it: "True", an enumerator's name, a float without the noise of its last digits.
template <class T>
std::string debugText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
        return format("{:.7g}", value);
    } else {
        return format("{}", value);
    }
}

} // namespace casebook
