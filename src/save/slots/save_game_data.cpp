/*
 * Gathers a slot's selected mystery, save date, play time and flags, and hands its slot number to
 * each part that reads or writes the store. `initialize` has to come first, since the number is -1
 * until then and would end up in the keys.
 */
#include "save/slots/save_game_data.h"

#include "platform/store/current_store.h"
#include "save/words/save_data_strings.h"

namespace casebook {

void SaveGameData::initialize(int initMysteryID, int slot) {
    // Only remembered here. It becomes the selection, in memory and in the store, when `reset`
    // runs.
    initSelectMysteryID = initMysteryID;
    slot_ = slot;
}

Routine SaveGameData::load() {
    selectMysteryID_ = platform::store().getInt(SaveDataStrings::getSelectMysteryIDString(slot_));
    lastSaveDate_.load(slot_);
    playTime_.load(slot_);
    flagData_.load(slot_);
    co_return;
}

Routine SaveGameData::resetSaveData() {
    reset();
    co_return;
}

void SaveGameData::reset() {
    saveSelectMysteryID(initSelectMysteryID);
    playTime_.resetSaveData(slot_);
    flagData_.resetData(slot_);
}

void SaveGameData::saveSelectMysteryID(int id) {
    selectMysteryID_ = id;
    platform::store().setInt(SaveDataStrings::getSelectMysteryIDString(slot_), id);
}

void SaveGameData::saveDate() {
    lastSaveDate_.saveDate(platform::frameClock().localNow(), slot_);
}

} // namespace casebook
