#pragma once

#include "frame/service.h"
#include "save/save_notices.h"
#include "save/slots/save_slot_data.h"
#include "save/slots/save_system_data.h"

namespace casebook {

class SaveMysteryData;
class SaveMysteryEnvData;

/// The way to every save record. It brings the store up at launch, knows the selected slot and the mystery being
/// played, and counts play time. Nothing may read the slots before `isEndSetup`.
///
/// A slot index out of range is logged; a query then gives null, false or -1, and a command does nothing.
class SaveDataMediator final : public Service<SaveDataMediator> {
public:
    static constexpr int SAVE_SLOT_NUM = 3;

    enum class eCountPlayTimestate { NoCount, Counting, Pausing };

    /// The version of the save format. A store of any other version is set aside, and the game begins afresh.
    int Version = 0;
    int ReleaseVersion = 2;
    SaveSystemData SystemData;

    void describe(Fields& fields) override;

    bool isEndSetup() const { return bEndSetup; }
    SaveSystemData& getSystemData() { return SystemData; }

    static bool CheckSaveSlotIdx(int index);
    int getSelectSaveSlot() const { return SystemData.getSelectSaveSlot(); }
    void setSelectSaveSlot(int slot) { SystemData.setSelectSaveSlot(slot); }
    SaveSlotData& getCurrentSlotData() { return saveSlots_[getSelectSaveSlot()]; }
    bool isUseSlot(int slot) const;
    void saveSlotUseFlg(int slot);
    void deleteSlot(int slot);

    SaveGameData& getCurrentGameData() { return getCurrentSlotData().getGameData(); }
    SaveGameData* getGameData(int slot);
    int getCurrentSelectMysteryID() { return getCurrentGameData().getSelectMysteryID(); }
    int getSelectMysteryID(int slot);

    /// Null for a mystery that `Global` does not list.
    std::shared_ptr<SaveMysteryEnvData> getMysteryEnvData(int mysteryID, int slot) const;
    std::shared_ptr<SaveMysteryEnvData> getCurrentMysteryEnvData();
    void getMysteryEnvDataKeys(std::vector<int>& keys, int slot) const;
    /// A mystery without a record counts as not cleared.
    bool areAllCleared(const std::vector<int>& mysteryIDs, int slot) const;
    int countCleared(int slot) const;
    void createEnvData(int mystery_id);
    void allRecreateEnvData();

    bool isMysteryDataSetup() const { return currentMysteryData != nullptr; }
    /// Null outside a mystery.
    const std::shared_ptr<SaveMysteryData>& getCurrentMysteryData() const { return currentMysteryData; }
    void setCurrentMsteryData(std::shared_ptr<SaveMysteryData> data);
    /// Drops the record with whatever it has not committed.
    void resetCurrentMsteryData();
    Routine setupMysteryData(int mystery_id, int slot);

    /// The save point at the end of a list: commits the mystery's record, dates the slot and commits its global flags.
    /// Does nothing outside a mystery.
    void saveProgress();

    void countStartPlayTime();
    /// Drops the time counted so far.
    void recountPlayTime();
    /// Adds the time counted to the selected slot, and stops counting.
    void savePlayTime();

    int getLocalReleaseVersion() const;
    void saveReleaseVersion(int version);
    bool isReleaseVersionUp() const;

private:
    void becameInstance() override;
    void everyFrame() override;
    void wentToBackground() override;
    void cameToForeground() override;

    void checkVersion();
    /// Keeps what the store held beside the new one, and tells why.
    void clearSaveData(std::string_view why);
    Routine setup();
    Routine resetForFirstRun();
    Routine loadSlots();

    bool bEndSetup = false;
    std::array<SaveSlotData, SAVE_SLOT_NUM> saveSlots_{SaveSlotData(0), SaveSlotData(1), SaveSlotData(2)};
    std::shared_ptr<SaveMysteryData> currentMysteryData;
    eCountPlayTimestate countPlayTiemState = eCountPlayTimestate::NoCount;
    platform::LocalTime StartPlayTimeDate;
    SavingWatch savingWatch_;
};

/// The record of the mystery being played. Null outside a mystery, and while there is no mediator.
std::shared_ptr<SaveMysteryData> currentMystery();
/// The selected slot's game data.
SaveGameData& currentGame();

/// The mysteries of `Global`'s packs, in order. They are listed from the start, but locked until their terms are met.
std::vector<int> packMysteryIDs();

/// Waits until the save data may be read.
Routine untilSaveDataIsReady();

} // namespace casebook
