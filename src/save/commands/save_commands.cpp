/*
 * Commands that change, store or drop the save data of the mystery being played. The first one
 * works on two separate records, the mystery's progress in the slot and the detailed record of the
 * current mystery, and looks each up on its own, so that one can be missing while the switches of
 * the other still apply. The other two hand their work to the mediator, one to save progress and
 * one to let the current record go.
 */
#include "save/commands/save_commands.h"

#include "frame/log/debug.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/save_icon.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {

void EventChangeSaveMysteryData::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SetPlaying", SetPlaying)("IsPlaying", IsPlaying)("SetClear", SetClear)("IsClear", IsClear);
    fields("SetDirty", SetDirty)("IsDirty", IsDirty);
    fields("SetArriveQuestion", SetArriveQuestion)("IsArriveQuestion", IsArriveQuestion);
    fields("AddBreakNum", AddBreakNum)("SavePlayTime", SavePlayTime);
    fields("Pro2Collect", Pro2Collect)("Pro2GetAdvice", Pro2GetAdvice);
    fields("Pro2SpotTimeUp", Pro2SpotTimeUp)("Pro2GiveUp", Pro2GiveUp);
}

Routine EventChangeSaveMysteryData::play(Handle<SceneObject>) {
    const auto mediator = SaveDataMediator::Instance();
    if (const auto progress = mediator->getCurrentMysteryEnvData()) {
        changeProgress(*progress);
    }
    if (const auto record = currentMystery()) {
        changeRecord(*record);
    }
    if (SavePlayTime) {
        mediator->savePlayTime();
    }
    // Dated after both records have been changed and the play time stored, whichever switches were
    // set.
    currentGame().saveDate();
    co_await nextFrame();
}

void EventChangeSaveMysteryData::changeProgress(SaveMysteryEnvData& progress) const {
    // Stores ranks that were set without being stored.
    progress.setPrevRank(progress.PrevRank, true);
    progress.setRank(progress.Rank, true);
    if (SetClear) {
        if (IsClear) {
            // Has to come before setClearFlg, because it reads the old IsClear. A first clear
            // (false || !false) turns the new-clear flag on; clearing again turns nothing on, but
            // a flag that is still on stays on.
            progress.setNewClearFlg(progress.IsNewClear || !progress.IsClear);
            SaveIcon::Instance()->showForce();
        }
        progress.setClearFlg(IsClear);
    }
    if (SetPlaying) {
        progress.setPlayingFlg(IsPlaying);
    }
    if (SetArriveQuestion) {
        progress.setArriveQuestionFlg(IsArriveQuestion);
    }
}

void EventChangeSaveMysteryData::changeRecord(SaveMysteryData& record) const {
    if (SetDirty) {
        record.setDirtyFlg(IsDirty);
    }
    if (AddBreakNum) {
        record.addBreakNum(1);
    }
    if (Pro2Collect) {
        record.setPro2Collect(true);
    }
    // Each call is made even with its switch off, then with 0. With all three switches on, the
    // amounts come to 5 + 2 + 2 = 9.
    record.addDetectiveMinusNum(Pro2GetAdvice ? DETECTIVE_POWER_MINUS_GET_ADVICE : 0);
    record.addDetectiveMinusNum(Pro2SpotTimeUp ? DETECTIVE_POWER_MINUS_TIME_UP : 0);
    record.addDetectiveMinusNum(Pro2GiveUp ? DETECTIVE_POWER_MINUS_GIVE_UP : 0);
}

Routine EventForceSave::play(Handle<SceneObject>) {
    // A missing mediator or record is only logged, and the routine still finishes, so the command
    // can stand in a list that also runs without a mystery.
    if (!SaveDataMediator::isInstance()) {
        Debug::LogWarning("Failed EventForceSave SaveData Null!");
    } else if (!currentMystery()) {
        Debug::LogWarning("Failed EventForceSave SaveMysteryData Null!");
    } else {
        SaveDataMediator::Instance()->saveProgress();
    }
    co_return;
}

Routine EventResetSaveMysteryDataSetter::play(Handle<SceneObject>) {
    SaveDataMediator::Instance()->resetCurrentMsteryData();
    co_await nextFrame();
}

} // namespace casebook
