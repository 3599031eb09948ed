/*
 * Brings the save data up at launch and then serves as the route to it. The version check runs
 * first and may start a new store; the setup routine then loads the slots or resets them,
 * depending on whether the store was initialized, and raises the ready flag at its end. A
 * mystery's record is handed in, loaded, committed at save points and dropped again, while the
 * slots stay for the mediator's lifetime. Play time runs as a small state machine, which going to
 * the background pauses.
 */
#include "save/save_data_mediator.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/settings/global.h"
#include "platform/store/current_store.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_icon.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {

using platform::store;

void SaveDataMediator::describe(Fields& fields) {
    fields("Version", Version)("ReleaseVersion", ReleaseVersion)("SystemData", SystemData);
}

void SaveDataMediator::becameInstance() {
    SystemData.initialize();
    for (SaveSlotData& slot : saveSlots_) {
        slot.initialize(SystemData.InitSelectMysteryID);
    }
    // Comes before the setup, which looks for the `Initialized` key in whichever store the check
    // leaves in place.
    checkVersion();
    start(setup());
}

void SaveDataMediator::checkVersion() {
    if (!store().hasKey(SaveDataStrings::verName)) {
        clearSaveData("the save data has no version");
        return;
    }
    const int stored = store().getInt(SaveDataStrings::verName);
    Debug::Log("SaveVersion = {}", stored);
    if (stored != Version) {
        Debug::LogWarning("Clear SaveData !!!! VerUp -> {} to {}", stored, Version);
        clearSaveData(format("the save data is of version {}, not {}", stored, Version));
    }
}

void SaveDataMediator::clearSaveData(std::string_view why) {
    store().startAfresh(why);
    // Written straight away, so that the next launch finds a matching version and keeps the new
    // store.
    store().setInt(SaveDataStrings::verName, Version);
}

Routine SaveDataMediator::setup() {
    co_await until([] { return SaveIcon::isInstance() && SaveIcon::Instance()->IsSetup(); });
    std::ranges::for_each(saveSlots_, &SaveSlotData::setup);
    co_await until(EventPlayer::isInstance);
    if (store().hasKey(SaveDataStrings::Initialized)) {
        co_await loadSlots();
    } else {
        co_await resetForFirstRun();
    }
    allRecreateEnvData();
    if (const auto& copy = store().keptCopy()) {
        co_await run(tellOfKeptSaveData(*copy));
    }
    // Raised last: `untilSaveDataIsReady` and the saving watch both hold back until the slots are
    // filled and the player has been told of a kept copy.
    bEndSetup = true;
}

void SaveDataMediator::everyFrame() {
    if (bEndSetup) {
        savingWatch_.everyFrame();
    }
}

Routine SaveDataMediator::loadSlots() {
    for (size_t slot = 0; slot < saveSlots_.size(); ++slot) {
        co_await run(saveSlots_[slot].getGameData().load());
    }
}

Routine SaveDataMediator::resetForFirstRun() {
    SystemData.resetSaveData();
    for (size_t slot = 0; slot < saveSlots_.size(); ++slot) {
        saveSlots_[slot].resetSaveData();
        co_await run(saveSlots_[slot].getGameData().resetSaveData());
    }
    // Written after all the resets. Should the game stop partway, the key is still absent and the
    // next launch resets everything again.
    store().setInt(SaveDataStrings::Initialized, 1);
}

bool SaveDataMediator::CheckSaveSlotIdx(int index) {
    const bool isValid = index >= 0 && index < SAVE_SLOT_NUM;
    if (!isValid) {
        Debug::LogWarning("Over Save Slot Index : {}", index);
    }
    return isValid;
}

bool SaveDataMediator::isUseSlot(int slot) const {
    return CheckSaveSlotIdx(slot) && saveSlots_[slot].isUse();
}

void SaveDataMediator::saveSlotUseFlg(int slot) {
    if (CheckSaveSlotIdx(slot)) {
        saveSlots_[slot].saveUseFlag(true);
    }
}

void SaveDataMediator::deleteSlot(int slot) {
    if (CheckSaveSlotIdx(slot)) {
        saveSlots_[slot].deleteSaveData();
    }
}

// The pointer leads into the mediator's own slot, so it must not outlive the mediator.
SaveGameData* SaveDataMediator::getGameData(int slot) {
    return CheckSaveSlotIdx(slot) ? &saveSlots_[slot].getGameData() : nullptr;
}

int SaveDataMediator::getSelectMysteryID(int slot) {
    const SaveGameData* game = getGameData(slot);
    return game ? game->getSelectMysteryID() : -1;
}

std::shared_ptr<SaveMysteryEnvData> SaveDataMediator::getMysteryEnvData(int mysteryID, int slot) const {
    return CheckSaveSlotIdx(slot) ? saveSlots_[slot].getMysteryEnvData(mysteryID) : nullptr;
}

std::shared_ptr<SaveMysteryEnvData> SaveDataMediator::getCurrentMysteryEnvData() {
    return getCurrentSlotData().getMysteryEnvData(getCurrentSelectMysteryID());
}

void SaveDataMediator::getMysteryEnvDataKeys(std::vector<int>& keys, int slot) const {
    if (CheckSaveSlotIdx(slot)) {
        saveSlots_[slot].getMysteryEnvDataKeys(keys);
    }
}

bool SaveDataMediator::areAllCleared(const std::vector<int>& mysteryIDs, int slot) const {
    // An empty list counts as all cleared, even for a slot out of range, since no record is looked
    // up. Otherwise the search ends at the first mystery that is not cleared.
    return std::ranges::all_of(mysteryIDs, [&](int id) {
        const auto record = getMysteryEnvData(id, slot);
        return record && record->IsClear;
    });
}

int SaveDataMediator::countCleared(int slot) const {
    return CheckSaveSlotIdx(slot)
               ? int(std::ranges::count_if(saveSlots_[slot].allEnvData(), &SaveMysteryEnvData::IsClear))
               : 0;
}

void SaveDataMediator::createEnvData(int mystery_id) {
    for (SaveSlotData& slot : saveSlots_) {
        slot.createEnvData(mystery_id);
    }
}

// Clears all slots before creating anything, so the records are rebuilt from what `Global` lists
// now: the free-play mysteries first, then those of the packs.
void SaveDataMediator::allRecreateEnvData() {
    std::ranges::for_each(saveSlots_, &SaveSlotData::clearEnvData);
    for (const int id : Global::Instance()->FreePlayMysteryIDs) {
        createEnvData(id);
    }
    for (const int id : packMysteryIDs()) {
        createEnvData(id);
    }
}

void SaveDataMediator::setCurrentMsteryData(std::shared_ptr<SaveMysteryData> data) {
    if (currentMysteryData) {
        Debug::LogWarning("Already Setting currentMysteryData !!");
    }
    // A leftover record is replaced despite the warning. Anyone who still shares the old one keeps
    // it alive, but the mediator no longer commits it.
    currentMysteryData = std::move(data);
}

void SaveDataMediator::resetCurrentMsteryData() {
    if (!currentMysteryData) {
        Debug::LogWarning("Already reset currentMysteryData !!");
    }
    currentMysteryData = nullptr;
}

// The record has to be set beforehand; without one the routine ends normally with nothing loaded,
// so a caller sees only the warning.
Routine SaveDataMediator::setupMysteryData(int mystery_id, int slot) {
    if (!currentMysteryData) {
        Debug::LogWarning("Not Set CurrentMysteryData");
        co_return;
    }
    co_await run(currentMysteryData->initSaveData(mystery_id, slot));
}

void SaveDataMediator::saveProgress() {
    if (currentMysteryData) {
        currentMysteryData->updateAllData();
        getCurrentGameData().saveDate();
        getCurrentGameData().saveGlobalFlag();
    }
}

void SaveDataMediator::countStartPlayTime() {
    StartPlayTimeDate = frameClock().localNow();
    countPlayTiemState = eCountPlayTimestate::Counting;
}

void SaveDataMediator::recountPlayTime() {
    if (countPlayTiemState == eCountPlayTimestate::Counting) {
        countStartPlayTime();
    }
}

// Leaving the counting state closes the stretch, so none is added twice. Started at 10:00 and
// saved at 10:20, it hands over 20 minutes; another call at 10:30 hands over nothing.
void SaveDataMediator::savePlayTime() {
    if (countPlayTiemState == eCountPlayTimestate::Counting) {
        Debug::Log("SavePlayTime To Slot[{}]", getSelectSaveSlot());
        getCurrentGameData().savePlayTime(frameClock().localNow() - StartPlayTimeDate);
        countPlayTiemState = eCountPlayTimestate::NoCount;
    }
}

void SaveDataMediator::wentToBackground() {
    if (currentMysteryData) {
        Debug::Log("Count Sleep");
        // The sleep count commits itself, so it does not wait for a save point; other pending
        // changes to the record do.
        currentMysteryData->addSleepNum(1);
        getCurrentGameData().saveDate();
    }
    if (countPlayTiemState == eCountPlayTimestate::Counting) {
        savePlayTime();
        Debug::Log("PlayTime is Pause ");
        // Must follow `savePlayTime`, which acts only while counting and ends in `NoCount`. Set
        // earlier, the stretch would be lost; left out, the return to the foreground would not
        // resume the count.
        countPlayTiemState = eCountPlayTimestate::Pausing;
    }
}

void SaveDataMediator::cameToForeground() {
    // Only a count that going to the background paused is resumed. It starts from the present
    // moment, which leaves the time away uncounted.
    if (countPlayTiemState == eCountPlayTimestate::Pausing) {
        Debug::Log("PlayTime is Restart ");
        countStartPlayTime();
    }
}

int SaveDataMediator::getLocalReleaseVersion() const {
    return store().getInt(SaveDataStrings::ReleaseVersion);
}

void SaveDataMediator::saveReleaseVersion(int version) {
    store().setInt(SaveDataStrings::ReleaseVersion, version);
}

// With `ReleaseVersion` at 2, a stored 1 gives true, a stored 2 gives false, and a stored 3 gives
// false with a warning.
bool SaveDataMediator::isReleaseVersionUp() const {
    const int stored = getLocalReleaseVersion();
    if (stored > ReleaseVersion) {
        Debug::LogWarning("ReleaseVersion is Down Numeric!!! Please ReleaseVersion is Up Setting ");
    }
    return stored < ReleaseVersion;
}

// Returns a shared pointer of its own, so the caller's record stays valid even if the mediator
// drops it meanwhile.
std::shared_ptr<SaveMysteryData> currentMystery() {
    const auto mediator = SaveDataMediator::Instance();
    return mediator ? mediator->getCurrentMysteryData() : nullptr;
}

// Needs a living mediator, unlike `currentMystery`, which answers null without one.
SaveGameData& currentGame() {
    return SaveDataMediator::Instance()->getCurrentGameData();
}

// Skips packs that come back null. Ids are appended as they stand, so one listed by two packs
// appears twice.
std::vector<int> packMysteryIDs() {
    std::vector<int> ids;
    const auto global = Global::Instance();
    for (int index = 0; index < global->getMysteryPackNum(); ++index) {
        if (const auto* pack = global->getMysteryPack(index)) {
            ids.insert(ids.end(), pack->PlayableMysteryIDs.begin(), pack->PlayableMysteryIDs.end());
        }
    }
    return ids;
}

Routine untilSaveDataIsReady() {
    // The instance test comes first, because the wait may begin before there is a mediator to ask.
    co_await until([] { return SaveDataMediator::isInstance() && SaveDataMediator::Instance()->isEndSetup(); });
}

} // namespace casebook
