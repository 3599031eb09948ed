/*
 * Manages a slot's use flag, its general data and the list of its mystery records. `initialize`
 * passes the slot number on and empties the list, `setup` reads the use flag, and `createEnvData`
 * then adds records one by one, each loading its own word. Records are shared, so one that a
 * caller holds outlives `clearEnvData`.
 */
#include "save/slots/save_slot_data.h"

#include "platform/store/current_store.h"
#include "save/slots/save_mystery_env_data.h"

#include <algorithm>

namespace casebook {

void SaveSlotData::initialize(int initMysteryID) {
    gameData_.initialize(initMysteryID, id_);
    clearEnvData();
}

void SaveSlotData::setup() {
    // `isUse_` starts out false, so a missing key changes nothing, while a present one sets the
    // flag and is written again with the same value.
    saveUseFlag(platform::store().hasKey(SaveDataStrings::getSlotUseSaveKey(id_)));
}

void SaveSlotData::saveUseFlag(bool isUse) {
    if (isUse == isUse_) {
        return;
    }
    isUse_ = isUse;
    const std::string key = SaveDataStrings::getSlotUseSaveKey(id_);
    if (isUse) {
        // The key's presence is what counts; `setup` does not look at the number.
        platform::store().setInt(key, id_);
    } else {
        platform::store().deleteKey(key);
    }
}

void SaveSlotData::deleteSaveData() {
    gameData_.reset();
    // Reaches just the records now in the list.
    for (const auto& record : envData_) {
        record->resetSaveData(true);
    }
    saveUseFlag(false);
}

bool SaveSlotData::createEnvData(int mystery_id) {
    if (getMysteryEnvData(mystery_id)) {
        return false;
    }
    envData_.emplace_back(std::make_shared<SaveMysteryEnvData>())->initSaveData(mystery_id, id_);
    return true;
}

std::shared_ptr<SaveMysteryEnvData> SaveSlotData::getMysteryEnvData(int mystery_id) const {
    const auto found = std::ranges::find(envData_, mystery_id, &SaveMysteryEnvData::getID);
    return found == envData_.end() ? nullptr : *found;
}

void SaveSlotData::getMysteryEnvDataKeys(std::vector<int>& keys) const {
    // Appends, leaving what `keys` already holds.
    for (const auto& record : envData_) {
        keys.push_back(record->getID());
    }
}

} // namespace casebook
