#pragma once

#include "frame/vocabulary.h"

#include <filesystem>

namespace casebook {

/// Tells the player that the save data found at launch could not be read, and where it is kept. Without a system
/// window to tell it in, it says nothing.
Routine tellOfKeptSaveData(std::filesystem::path copy);

} // namespace casebook
