/*
 * Reads the names of enumeration values and types out of function signatures as the compiler
 * spells them. `EnumNames` cuts the template arguments apart and keeps one entry for each, empty
 * where the value has no name, so an entry's index plus `lowest` is its value. The entries are
 * views into the signature, which must outlive them.
 */
#include "platform/base/format.h"

#include <algorithm>

namespace platform {
namespace {

std::string_view withoutScopes(std::string_view name) {
    // Searches back from the first '<', so scopes inside template arguments stay: "a::B<c::D>"
    // gives "B<c::D>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isIdentifierPart(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// A named value is spelled "scope::Name", any other "(scope)7" or "7".
std::string_view enumeratorIn(std::string_view spelling) {
    size_t start = spelling.size();
    while (start > 0 && isIdentifierPart(spelling[start - 1])) {
        --start;
    }
    return start > 0 && spelling[start - 1] == ':' ? spelling.substr(start) : std::string_view();
}

} // namespace

EnumNames::EnumNames(std::string_view signature) {
    signature = signature.substr(0, signature.rfind('>'));
    int nesting = 0;
    size_t start = signature.find('<') + 1;
    for (size_t at = start; at <= signature.size(); ++at) {
        // The comma supplied past the end closes the last argument.
        const char c = at < signature.size() ? signature[at] : ',';
        nesting += (c == '<') - (c == '>');
        if (c == ',' && nesting == 0) {
            names_.push_back(enumeratorIn(signature.substr(start, at - start)));
            start = at + 1;
        }
    }
}

std::string EnumNames::nameOf(int value) const {
    const bool isNamed = value >= lowest && value < lowest + count && !names_[value - lowest].empty();
    return isNamed ? std::string(names_[value - lowest]) : std::to_string(value);
}

std::optional<int> EnumNames::valueOf(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // An empty name would otherwise match the first value without one.
    if (name.empty() || found == names_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names_.begin()) + lowest;
}

std::string_view detail::typeNameIn(std::string_view signature) {
    // Keeps what stands between "= " and the closing bracket: "[T = a::B]" gives "a::B", and then
    // "B" without its scope.
    signature.remove_prefix(signature.find("= ") + 2);
    signature.remove_suffix(1);
    return withoutScopes(signature);
}

} // namespace platform
