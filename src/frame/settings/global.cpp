/*
 * Answers bounds-checked lookups in the configured groups of mysteries.
 */
#include "frame/settings/global.h"

#include "frame/log/debug.h"
#include "platform/input/input.h"

namespace casebook {

void Global::describe(Fields& fields) {
    fields("FreePlayMysteryIDs", FreePlayMysteryIDs)("MysteryPacks", MysteryPacks)("CompleteInfo", CompleteInfo);
    fields("EnableStopTrigger", EnableStopTrigger);
}

const CompleteInfo* Global::getCompleteInfo(int idx) const {
    if (idx < 0 || idx >= std::ssize(CompleteInfo)) {
        Debug::LogWarning("Invalid Access CompleteInfo !!!{}", idx);
        return nullptr;
    }
    // Points into the vector, so it holds only until that vector changes.
    return &CompleteInfo[idx];
}

const MysteryPack* Global::getMysteryPack(int index) const {
    // With 40 packs, index 31 is the last to give one; 32 gives null.
    return index >= 0 && index < std::min(mostPacks, getMysteryPackNum()) ? &MysteryPacks[index] : nullptr;
}

bool Global::isPressStepTrigger() const {
    return std::ssize(platform::Input::touches()) < prevTouchCount_;
}

} // namespace casebook
