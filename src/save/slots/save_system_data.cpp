/*
 * Holds the volumes, the first-boot flag and the selected slot, and writes each change except the
 * slot to the store at once. `initialize` sets the initial values aside and then overwrites the
 * public fields with the stored ones. `resetSaveData` later writes the initial values back through
 * the same save methods, so it needs `initialize` to have run.
 */
#include "save/slots/save_system_data.h"

#include "frame/log/debug.h"
#include "platform/store/current_store.h"
#include "save/save_data_mediator.h"
#include "save/words/save_data_strings.h"

#include <algorithm>
#include <cmath>

namespace casebook {

using platform::store;

namespace {

float storedVolume(std::string_view key, float inPlaceOfNonsense) {
    const float volume = store().getFloat(key);
    // NaN is tested apart because `std::clamp` would let it through. Other values are brought into
    // range, so 1.5 is read as 1.
    return std::isnan(volume) ? inPlaceOfNonsense : std::clamp(volume, 0.f, 1.f);
}

} // namespace

void SaveData_Option::describe(Fields& fields) {
    fields("BGMVolume", BGMVolume)("SEVolume", SEVolume);
}

void SaveSystemData::describe(Fields& fields) {
    fields("FinishFirstBoot", FinishFirstBoot)("Option", Option)("InitSelectMysteryID", InitSelectMysteryID);
}

void SaveSystemData::initialize() {
    // Copied before the fields are overwritten below. A second call would take the stored values
    // for the initial ones.
    initOptionData_ = Option;
    initFinishFirstBoot = FinishFirstBoot;
    Option.BGMVolume = storedVolume(SaveDataStrings::BGMVoluemString, initOptionData_.BGMVolume);
    Option.SEVolume = storedVolume(SaveDataStrings::SEVolumeString, initOptionData_.SEVolume);
    FinishFirstBoot = store().getInt(SaveDataStrings::FinishFirstBoot) != 0;
    isSetuped_ = true;
}

void SaveSystemData::resetSaveData() {
    saveBGMVolume(initOptionData_.BGMVolume);
    saveSEVolume(initOptionData_.SEVolume);
    saveFinishFirstBoot(initFinishFirstBoot);
}

// Only warns and reports; the caller decides whether to go on.
bool SaveSystemData::checkSetup() const {
    if (!isSetuped_) {
        Debug::LogWarning("Not Setup!!! : ");
    }
    return isSetuped_;
}

void SaveSystemData::setSelectSaveSlot(int slot) {
    // An index that fails the check leaves the earlier selection in place.
    if (SaveDataMediator::CheckSaveSlotIdx(slot)) {
        selectSaveSlot_ = slot;
    }
}

void SaveSystemData::saveBGMVolume(float value) {
    // Kept and stored as given: the range is applied when `initialize` reads the value back.
    Option.BGMVolume = value;
    store().setFloat(SaveDataStrings::BGMVoluemString, value);
}

void SaveSystemData::saveSEVolume(float value) {
    Option.SEVolume = value;
    store().setFloat(SaveDataStrings::SEVolumeString, value);
}

void SaveSystemData::saveFinishFirstBoot(bool finish) {
    FinishFirstBoot = finish;
    store().setInt(SaveDataStrings::FinishFirstBoot, finish);
}

} // namespace casebook
