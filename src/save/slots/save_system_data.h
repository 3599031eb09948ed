#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Volumes run from 0 to 1.
struct SaveData_Option {
    float BGMVolume = 1;
    float SEVolume = 1;

    void describe(Fields& fields);
};

/// What belongs to the installation rather than to a slot. The editor's values are those of a first run.
class SaveSystemData {
public:
    bool FinishFirstBoot = false;
    SaveData_Option Option;
    /// The mystery that a new slot selects.
    int InitSelectMysteryID = 1;

    void describe(Fields& fields);

    /// Remembers the editor's values and reads the stored ones.
    void initialize();
    /// Stores the editor's values.
    void resetSaveData();
    bool checkSetup() const;

    /// The selection is not stored: every launch starts at slot 0.
    int getSelectSaveSlot() const { return selectSaveSlot_; }
    void setSelectSaveSlot(int slot);

    void saveBGMVolume(float value);
    void saveSEVolume(float value);
    void saveFinishFirstBoot(bool finish);

private:
    bool initFinishFirstBoot = false;
    SaveData_Option initOptionData_;
    int selectSaveSlot_ = 0;
    bool isSetuped_ = false;
};

} // namespace casebook
