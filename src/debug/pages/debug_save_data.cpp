/*
 * Hands the fields of the save note and of its two kinds of list entry to a Fields object, each
 * under its own name, and reports an error on creation when there is no menu factory.
 */
#include "debug/pages/debug_save_data.h"

#include "debug/hooks.h"
#include "platform/base/report.h"

namespace casebook {

void DebugFlagParameter::describe(Fields& fields) {
    fields("ID", ID)("IsOn", IsOn);
}

void DebugCardParameter::describe(Fields& fields) {
    fields("Name", Name)("IsOwning", IsOwning);
}

// A new member has to be added here too, or whatever works through Fields will not see it.
void DebugSaveData::describe(Fields& fields) {
    fields("Language", Language)("SelectSlotID", SelectSlotID)("SelectMysteryID", SelectMysteryID);
    fields("GameFlags", GameFlags)("MissFlags", MissFlags)("Card", Card);
    fields("IsClear", IsClear)("IsNewClear", IsNewClear)("IsAppear", IsAppear)("IsPlaying", IsPlaying);
    fields("IsCriminalMode", IsCriminalMode)("StartState", StartState)("HeartState", HeartState);
    fields("Pro2Collect", Pro2Collect)("CollectNum", CollectNum)("AnswerNum", AnswerNum);
    fields("DetectiveMinus", DetectiveMinus)("BreakNum", BreakNum)("SleepNum", SleepNum);
    fields("MaxChainCollectNum", MaxChainCollectNum)("CurrentChainCollectNum", CurrentChainCollectNum);
}

void DebugSaveData::created() {
    if (!debug::hasMenuFactory()) {
        // Not through the game's log, which is silent in just this case.
        platform::report(platform::Severity::Error, "Not DebugBuild!!!!");
    }
    // Reached in both cases: the error above is only a message and does not keep the service from
    // being created.
    Service::created();
}

} // namespace casebook
