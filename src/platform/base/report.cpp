/*
 * Hands each report to this run's sink or, while none is set, writes it to the standard error
 * stream as a line such as "Warning: text".
 */
#include "platform/base/report.h"

#include "platform/base/per_run.h"

#include <cstdio>

namespace platform {
namespace {

struct Reports {
    ReportSink sink;
};

} // namespace

void setReportSink(ReportSink sink) {
    perRun<Reports>().sink = std::move(sink);
}

void reportText(Severity severity, std::string_view text) {
    if (const ReportSink& sink = perRun<Reports>().sink) {
        sink(severity, text);
    } else {
        std::fputs(format("{}: {}\n", severity, text).c_str(), stderr);
    }
}

} // namespace platform
