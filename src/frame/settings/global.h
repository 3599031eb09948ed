#pragma once

#include "frame/service.h"

namespace casebook {

struct MysteryPack {
    std::vector<int> PlayableMysteryIDs;

    void describe(Fields& fields) { fields("PlayableMysteryIDs", PlayableMysteryIDs); }
};

/// A set of cases, which is complete when all of them are cleared.
struct CompleteInfo {
    std::vector<int> MysteryIDs;

    void describe(Fields& fields) { fields("MysteryIDs", MysteryIDs); }
};

/// The game-wide settings: which mysteries there are, and how they are grouped.
class Global final : public Service<Global> {
public:
    /// Packs beyond this many do not count.
    static constexpr int mostPacks = 32;

    std::vector<int> FreePlayMysteryIDs;
    std::vector<MysteryPack> MysteryPacks;
    std::vector<casebook::CompleteInfo> CompleteInfo;
    bool EnableStopTrigger = false;

    void describe(Fields& fields) override;

    /// Null, after a warning, when there is no such set.
    const casebook::CompleteInfo* getCompleteInfo(int idx) const;
    int getMysteryPackNum() const { return static_cast<int>(MysteryPacks.size()); }
    /// Null when there is no such pack.
    const MysteryPack* getMysteryPack(int index) const;

    // A developer's triggers for stopping the game and stepping through it. No gesture is bound to stopping.
    bool isPressStopTrigger() const { return false; }
    bool isRepeatStopTrigger() const { return false; }
    bool isPressStepTrigger() const;

private:
    int prevTouchCount_ = 0;
};

} // namespace casebook
