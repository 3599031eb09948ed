#pragma once

#include "frame/vocabulary.h"

namespace casebook {

inline bool isNamedWith(const SceneObject& object, std::string_view word) {
    return object.name().find(word) != std::string::npos;
}

/// The number of so many digits that follows the word in the object's name: 3 for "pose" in "pose03_l". Empty when the
/// word is not there, and also, with a warning, when the digits are not.
std::optional<int> numberInName(const SceneObject& object, std::string_view word, size_t digits);

} // namespace casebook
