#pragma once

#include "frame/vocabulary.h"

#include <filesystem>
#include <optional>

namespace casebook {

/// Tells the player that the save data found at launch could not be read, and where it is kept. Without a system
/// window to tell it in, it says nothing.
Routine tellOfKeptSaveData(std::filesystem::path copy);

/// Tells the player when saving has kept failing for a while, since what they do then is lost if they quit. It waits
/// for a moment when the game waits for them, and tells once until saving works again.
class SavingWatch {
public:
    /// After the save data has been set up.
    void everyFrame();

private:
    std::optional<double> failingSince_;
    bool hasTold_ = false;
};

} // namespace casebook
