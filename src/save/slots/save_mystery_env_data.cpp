/*
 * Keeps one mystery's state twice: packed in a word that goes to the store, and unpacked in public
 * fields for reading. `initSaveData` loads the word and fills the fields, and the setters go
 * through `change`, which updates field and word and commits just that field's bits.
 */
#include "save/slots/save_mystery_env_data.h"

#include "frame/log/debug.h"

namespace casebook {

void SaveMysteryEnvData::initSaveData(int id, int slot) {
    // Set before the load, because the key is built from them.
    keys_ = {id, slot};
    word_.load(getMysteryDataSaveString());
    updateLocalData();
}

// The mask keeps bits 0, 2, 4 and 6 and both ranks, 16213 in all. A word of 8201 (Clear, Playing
// and Rank AA) becomes 8193: Playing, worth 8, is gone. With `isDelete` the mask is 0 and the
// whole word is cleared.
void SaveMysteryEnvData::resetSaveData(bool isDelete) {
    int kept = 0;
    if (!isDelete) {
        for (const BitField field :
             {BitField(eBit::Clear), BitField(eBit::Appear), BitField(eBit::OncePlayed), BitField(eBit::UnLock),
              BitField(eBit::PrevRank, RankUseBitNum), BitField(eBit::Rank, RankUseBitNum)}) {
            kept |= field.mask();
        }
    }
    word_.setValue(word_.value() & kept);
    updateAllData();
    // Also drops a rank that was set without `bSave`, since the word never had it.
    updateLocalData();
}

void SaveMysteryEnvData::updateMysteryData(eBit apply_bit, int useBit) {
    if (word_.commit(getMysteryDataSaveString(), BitField(apply_bit, useBit))) {
        Debug::Log("MysteryDataUpdate");
    }
}

void SaveMysteryEnvData::updateLocalData() {
    IsClear = word_.get(BitField(eBit::Clear));
    IsNewClear = word_.get(BitField(eBit::NewClear));
    IsAppear = word_.get(BitField(eBit::Appear));
    IsPlaying = word_.get(BitField(eBit::Playing));
    IsOncePlayed = word_.get(BitField(eBit::OncePlayed));
    IsArriveQuestion = word_.get(BitField(eBit::ArriveQuestion));
    IsUnLock = word_.get(BitField(eBit::UnLock));
    PrevRank = eRank(word_.get(BitField(eBit::PrevRank, RankUseBitNum)));
    Rank = eRank(word_.get(BitField(eBit::Rank, RankUseBitNum)));
}

std::string SaveMysteryEnvData::getMysteryDataSaveString() const {
    return keys_.of(SaveDataStrings::MysteryEnvDataPrefixName);
}

void SaveMysteryEnvData::change(bool& mirror, eBit bit, bool flg) {
    if (mirror != flg) {
        mirror = flg;
        word_.set(BitField(bit), flg);
        updateMysteryData(bit, DefaultUseBit);
    }
}

void SaveMysteryEnvData::change(eRank& mirror, eBit bit, eRank rank, bool bSave) {
    // Not compared with the old rank, unlike a flag: the field may already show a rank that the
    // word lacks, and a later call with `bSave` must still store it.
    mirror = rank;
    if (bSave) {
        word_.set(BitField(bit, RankUseBitNum), int(rank));
        updateMysteryData(bit, RankUseBitNum);
    }
}

} // namespace casebook
