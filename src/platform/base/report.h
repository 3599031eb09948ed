#pragma once

#include "platform/base/format.h"

#include <functional>
#include <string_view>

namespace platform {

enum class Severity {
    Info,
    Warning,
    Error,
    /// A mistake in the program that the platform has contained, such as the use of an empty handle. Tests fail on it.
    Fault,
};

using ReportSink = std::function<void(Severity, std::string_view)>;

/// Sends this run's reports to `sink` in place of the standard error stream.
void setReportSink(ReportSink sink);

void reportText(Severity severity, std::string_view text);

template <class... Args>
void report(Severity severity, FormatText<Args...> text, Args&&... args) {
    reportText(severity, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace platform
