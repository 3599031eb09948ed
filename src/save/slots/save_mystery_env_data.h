#pragma once

#include "save/slots/rank.h"
#include "save/words/save_data_strings.h"
#include "save/words/saved_word.h"

namespace casebook {

/// Where one mystery stands in one slot: what the case list shows of it. Read the public fields, and change them
/// through the setters, which write at once.
class SaveMysteryEnvData : public PackedRecord {
public:
    /// The first bit of each field.
    enum class eBit {
        Clear,
        NewClear,
        Appear,
        Playing,
        OncePlayed,
        ArriveQuestion,
        UnLock,
        PrevRank = 8,
        Rank = 11,
        All = 32
    };
    static constexpr int RankUseBitNum = 3;

    bool IsClear = false;
    /// Solved, but the case list has not shown that yet.
    bool IsNewClear = false;
    bool IsAppear = false;
    bool IsPlaying = false;
    bool IsOncePlayed = false;
    bool IsArriveQuestion = false;
    bool IsUnLock = false;
    /// The rank that the case list shows.
    eRank PrevRank = eRank::Invalid;
    /// The rank of the last evaluation.
    eRank Rank = eRank::Invalid;

    void initSaveData(int id, int slot);
    int getID() const { return keys_.id; }

    void setClearFlg(bool flg) { change(IsClear, eBit::Clear, flg); }
    void setNewClearFlg(bool flg) { change(IsNewClear, eBit::NewClear, flg); }
    void setAppearFlg(bool flg) { change(IsAppear, eBit::Appear, flg); }
    void setPlayingFlg(bool flg) { change(IsPlaying, eBit::Playing, flg); }
    void setOnePlayedFlg(bool flg) { change(IsOncePlayed, eBit::OncePlayed, flg); }
    void setArriveQuestionFlg(bool flg) { change(IsArriveQuestion, eBit::ArriveQuestion, flg); }
    void setUnLockFlg(bool flg) { change(IsUnLock, eBit::UnLock, flg); }

    /// Without `bSave` only the public field changes. Setting it again with `bSave` stores it.
    void setPrevRank(eRank rank, bool bSave) { change(PrevRank, eBit::PrevRank, rank, bSave); }
    void setRank(eRank rank, bool bSave) { change(Rank, eBit::Rank, rank, bSave); }

    /// Forgets the play in progress. With `isDelete` it also forgets what earlier plays have won.
    void resetSaveData(bool isDelete);

    void updateMysteryData(eBit apply_bit, int useBit);
    void updateAllData() { updateMysteryData(eBit::All, DefaultUseBit); }
    /// Sets the public fields from the working word.
    void updateLocalData();
    std::string getMysteryDataSaveString() const;

private:
    void change(bool& mirror, eBit bit, bool flg);
    void change(eRank& mirror, eBit bit, eRank rank, bool bSave);

    SaveDataStrings::MysteryKeys keys_;
    SavedWord word_;
};

} // namespace casebook
