/*
 * Reads a number from an object's name, just behind the first place where the word occurs.
 */
#include "frame/object_names.h"

#include "frame/authoring_text.h"
#include "frame/log/debug.h"

namespace casebook {

std::optional<int> numberInName(const SceneObject& object, std::string_view word, size_t digits) {
    const std::string_view name = object.name();
    const size_t place = name.find(word);
    if (place == std::string_view::npos) {
        return std::nullopt;
    }
    // For "pose03_l", "pose" and 2 digits this reads "03". A name that ends sooner yields a
    // shorter text.
    const auto number = authoring::toInt(name.substr(place + word.size(), digits));
    if (!number) {
        Debug::LogWarning(object, "{} digits must follow \"{}\"", digits, word);
    }
    return number;
}

} // namespace casebook
