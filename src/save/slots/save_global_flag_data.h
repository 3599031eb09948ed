#pragma once

#include "save/words/saved_flags.h"

namespace casebook {

/// The flags of a slot, which outlast its mysteries. Changes reach the store with `updateFlagData`.
class SaveGlobalFlagData {
public:
    /// In words.
    static constexpr int FlagNum = 16;
    static constexpr int FlagCount = FlagNum * Flag::BitNum;

    void setFlag(int id, bool on) { flags_.working.set(id, on); }
    bool isFlagOn(int id) const { return flags_.working.isFlagOn(id); }

    void load(int slot);
    void updateFlagData(int slot);
    void resetData(int slot);

private:
    SavedFlags flags_{FlagNum};
};

} // namespace casebook
