#pragma once

#include "save/slots/save_game_data.h"

#include <memory>
#include <vector>

namespace casebook {

class SaveMysteryEnvData;

/// One of the player's save slots.
class SaveSlotData {
public:
    explicit SaveSlotData(int slot) : id_(slot) {}

    void initialize(int initMysteryID);
    /// Learns from the store whether the slot is in use.
    void setup();

    bool isUse() const { return isUse_; }
    void saveUseFlag(bool isUse);
    /// The records of its mysteries stay in the store: each is restarted when it is next played.
    void deleteSaveData();

    SaveGameData& getGameData() { return gameData_; }

    /// Returns false when the slot already has a record for the mystery.
    bool createEnvData(int mystery_id);
    std::shared_ptr<SaveMysteryEnvData> getMysteryEnvData(int mystery_id) const;
    // Both give the order in which the records were created.
    const std::vector<std::shared_ptr<SaveMysteryEnvData>>& allEnvData() const { return envData_; }
    void getMysteryEnvDataKeys(std::vector<int>& keys) const;
    // Both only forget the records; the store keeps their words.
    void clearEnvData() { envData_.clear(); }
    void resetSaveData() { clearEnvData(); }

private:
    int id_;
    bool isUse_ = false;
    SaveGameData gameData_;
    std::vector<std::shared_ptr<SaveMysteryEnvData>> envData_;
};

} // namespace casebook
