/*
 * Chooses between two commands by the state of a save record. The base class looks the record up
 * once at creation and keeps it, then tests its current values at each play; the derived classes
 * supply the lookup and the test.
 */
#include "save/commands/progress_checks.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {

void EventProgressCheckBase::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SuccessEvent", SuccessEvent)("FailureEvent", FailureEvent);
}

void EventProgressCheckBase::created() {
    // Without a mediator the record stays empty, and every play takes the failure branch.
    if (SaveDataMediator::isInstance()) {
        envData_ = findRecord();
    }
    // One branch alone is enough, as the other outcome then simply does nothing.
    if (!SuccessEvent && !FailureEvent) {
        Debug::LogWarning("Not Set Event{}", name());
    }
}

Routine EventProgressCheckBase::play(Handle<SceneObject>) {
    if (const auto chosen = envData_ && holds(*envData_) ? SuccessEvent : FailureEvent) {
        co_await runCommand(object(), chosen);
    }
}

void EventEnvDataCheck::describe(Fields& fields) {
    EventProgressCheckBase::describe(fields);
    fields("MysteryID", MysteryID)("IsClear", IsClear)("IsNewClear", IsNewClear);
    fields("IsAppear", IsAppear)("IsPlaying", IsPlaying);
}

std::shared_ptr<SaveMysteryEnvData> EventEnvDataCheck::findRecord() const {
    return SaveDataMediator::Instance()->getCurrentSlotData().getMysteryEnvData(MysteryID);
}

// An exact match, not a minimum: with only `IsClear` set, a solved case that has also appeared
// fails, because `IsAppear` is expected to be false.
bool EventEnvDataCheck::holds(const SaveMysteryEnvData& record) const {
    return record.IsAppear == IsAppear && record.IsPlaying == IsPlaying && record.IsClear == IsClear &&
           record.IsNewClear == IsNewClear;
}

void EventArriveQuestionFlagCheck::describe(Fields& fields) {
    EventProgressCheckBase::describe(fields);
    fields("IsArriveQuestion", IsArriveQuestion);
}

std::shared_ptr<SaveMysteryEnvData> EventArriveQuestionFlagCheck::findRecord() const {
    auto record = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    // The empty record is still returned, so the check goes on to fail at play.
    if (!record) {
        Debug::LogError("CurrentEnvData NULL !!!");
    }
    return record;
}

bool EventArriveQuestionFlagCheck::holds(const SaveMysteryEnvData& record) const {
    // With the field left at false, it succeeds as long as the questions have not been reached.
    return record.IsArriveQuestion == IsArriveQuestion;
}

} // namespace casebook
