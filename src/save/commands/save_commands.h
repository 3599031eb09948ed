#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class SaveMysteryData;
class SaveMysteryEnvData;

/// Marks a milestone of the selected mystery. It always stores the ranks and dates the slot. A switch whose record is
/// not there, as after the evaluation, does nothing.
class EventChangeSaveMysteryData final : public EventItemBase {
public:
    static constexpr int DETECTIVE_POWER_MINUS_GET_ADVICE = 5;
    static constexpr int DETECTIVE_POWER_MINUS_TIME_UP = 2;
    static constexpr int DETECTIVE_POWER_MINUS_GIVE_UP = 2;

    // Each `Set…` switch says whether the value after it is applied.
    bool SetPlaying = false;
    bool IsPlaying = false;
    bool SetClear = false;
    bool IsClear = false;
    bool SetDirty = false;
    bool IsDirty = false;
    bool SetArriveQuestion = false;
    bool IsArriveQuestion = false;

    bool AddBreakNum = false;
    /// Also stops the play-time clock.
    bool SavePlayTime = false;

    // How the search for the criminal went. These wait for the next save point.
    bool Pro2Collect = false;
    bool Pro2GetAdvice = false;
    bool Pro2SpotTimeUp = false;
    bool Pro2GiveUp = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void changeProgress(SaveMysteryEnvData& progress) const;
    void changeRecord(SaveMysteryData& record) const;
};

/// A save point in the middle of a list.
class EventForceSave final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

/// Lets go of the current mystery's record without saving it.
class EventResetSaveMysteryDataSetter final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
