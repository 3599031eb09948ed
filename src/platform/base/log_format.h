#pragma once

#include "platform/base/format.h"

namespace platform {
namespace detail {

inline std::string_view spelledForLog(bool value) {
    return value ? "True" : "False";
}

template <class T>
const T& spelledForLog(const T& value) {
    return value;
}

} // namespace detail

/// Like `format`, but truth values read "True" and "False".
template <class... Args>
std::string formatForLog(FormatText<const Args&...> text, const Args&... args) {
    return format(fmt::runtime(text), detail::spelledForLog(args)...);
}

} // namespace platform
