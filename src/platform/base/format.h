#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using fmt::format;

/// A format text, checked against its arguments when the program is compiled.
template <class... Args>
using FormatText = fmt::format_string<Args...>;

/// The names of an enumeration's values, taken from the compiler so that no list repeats them.
class EnumNames {
public:
    static constexpr int lowest = -1;
    static constexpr int count = 257;

    /// `signature` is that of a function with every value from `lowest` on as its template arguments.
    explicit EnumNames(std::string_view signature);

    /// A value without a name gives its number.
    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;

private:
    std::vector<std::string_view> names_;
};

namespace detail {

template <auto... Values>
std::string_view signatureOfValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Index>
std::string_view signatureOfRange(std::integer_sequence<int, Index...>) {
    return signatureOfValues<static_cast<Enum>(Index + EnumNames::lowest)...>();
}

std::string_view typeNameIn(std::string_view signature);

} // namespace detail

template <class T>
concept ScopedEnum = std::is_enum_v<T> && !std::is_convertible_v<T, int>;

/// Knows the values from -1 to 255. Of two names for one value it knows the first.
template <ScopedEnum Enum>
const EnumNames& enumNames() {
    static const EnumNames names(detail::signatureOfRange<Enum>(std::make_integer_sequence<int, EnumNames::count>()));
    return names;
}

template <ScopedEnum Enum>
std::string nameOf(Enum value) {
    return enumNames<Enum>().nameOf(static_cast<int>(value));
}

/// The name of a type without its namespaces. The type may be incomplete.
template <class T>
std::string_view typeName() {
    return detail::typeNameIn(__PRETTY_FUNCTION__);
}

} // namespace platform

/// Enumerations are formatted by name.
template <platform::ScopedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<std::string_view> {
    auto format(Enum value, format_context& context) const {
        return formatter<std::string_view>::format(platform::nameOf(value), context);
    }
};
