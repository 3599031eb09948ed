#pragma once

#include "frame/vocabulary.h"
#include "save/slots/save_date_data.h"
#include "save/slots/save_global_flag_data.h"
#include "save/slots/save_play_time.h"

namespace casebook {

/// What a slot holds apart from its mysteries. It lives as long as the mediator.
class SaveGameData {
public:
    void initialize(int initMysteryID, int slot);

    // Both routines finish in their first step.
    Routine load();
    Routine resetSaveData();
    /// What `resetSaveData` does, for callers that are no routine. The date stays.
    void reset();

    int getSelectMysteryID() const { return selectMysteryID_; }
    void saveSelectMysteryID(int id);

    const SaveDateData& getDateData() const { return lastSaveDate_; }
    /// Stores the device's time as that of the last save.
    void saveDate();

    SavePlayTime& getPlayTime() { return playTime_; }
    void savePlayTime(std::chrono::seconds span) { playTime_.save(span, slot_); }

    SaveGlobalFlagData& getGlobalFlag() { return flagData_; }
    void saveGlobalFlag() { flagData_.updateFlagData(slot_); }

private:
    int slot_ = -1;
    int initSelectMysteryID = 0;
    int selectMysteryID_ = 0;
    SaveDateData lastSaveDate_;
    SavePlayTime playTime_;
    SaveGlobalFlagData flagData_;
};

} // namespace casebook
