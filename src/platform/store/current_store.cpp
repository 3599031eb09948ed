/*
 * Keeps one optional store for each run: store() throws until openStore() has filled it, and
 * opening again replaces the store.
 */
#include "platform/store/current_store.h"

#include "platform/base/per_run.h"
#include "platform/base/report.h"

#include <optional>

namespace platform {

Store& store() {
    return perRun<std::optional<Store>>().value();
}

void openStore(const std::filesystem::path& folder) {
    perRun<std::optional<Store>>().emplace(folder, [](std::string problem) { reportText(Severity::Error, problem); });
}

} // namespace platform
