#pragma once

#include "platform/store/store.h"

namespace platform {

/// The store of this run. The engine opens it, and commits it at the end of every frame.
Store& store();
void openStore(const std::filesystem::path& folder);

} // namespace platform
