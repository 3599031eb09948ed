#pragma once

#include "frame/scenes/case/main_state.h"
#include "platform/base/text_map.h"
#include "save/mystery/figure_state.h"
#include "save/mystery/marker_looks.h"
#include "save/mystery/save_card_data.h"
#include "save/mystery/save_question_data.h"

#include <memory>

namespace casebook {

/// All progress within the mystery being played. Read the public fields, and change them through the setters.
///
/// A change stays in memory until an `update…` operation commits it, unless its setter says otherwise. So leaving a
/// mystery goes back to its last save point. The record is shared, and may outlive the scene that made it.
class SaveMysteryData : public PackedRecord, public std::enable_shared_from_this<SaveMysteryData> {
public:
    // The first bit of each field, in the state word and the two evaluation words.
    enum class eBit { Dirty = 0, State = 1, Heart = 5, SubID = 9, All = 32 };
    enum class eEvaluationBit1 { Pro2Collect = 0, CollectNum = 1, AnswerNum = 8, DetectiveMinus = 16, All = 32 };
    enum class eEvaluationBit2 {
        BreakNum = 0,
        SleepNum = 5,
        MaxChainCollectNum = 10,
        CurrentChainCollectNum = 17,
        All = 32
    };

    static constexpr int StateUseBitNum = 4;
    static constexpr int HeartUseBitNum = 4;
    static constexpr int SubIDUseBitNum = 3;
    static constexpr int CollectUseBitNum = 7;
    static constexpr int AnswerUseBitNum = 8;
    static constexpr int DetectiveMinusBitNum = 5;
    static constexpr int DetectiveMinusMaxNum = 30;
    static constexpr int BreakUseBitNum = 5;
    static constexpr int BreakMaxNum = 27;
    static constexpr int SleepUseBitNum = 5;
    static constexpr int SleepMaxNum = 27;
    static constexpr int MarkerParamIDNum = MarkerLooks::mostStoredSets;

    // The sizes of the flag sets, in words and in flags.
    static constexpr int FlagNum = 16;
    static constexpr int MissFlagNum = 3;
    static constexpr int MarkerFlgNum = MarkerLooks::wordsPerSet;
    static constexpr int FlagCount = FlagNum * Flag::BitNum;
    static constexpr int MissFlagCount = MissFlagNum * Flag::BitNum;
    static constexpr int MarkerFlagCount = MarkerFlgNum * Flag::BitNum;

    /// The record holds a play. Unless that play is still in progress, the next start begins by clearing it.
    bool IsDirty = false;
    /// Where a continued play resumes.
    eMainState StartState = eMainState::Invalid;
    TalkParam::eFigureState HeartState = TalkParam::eFigureState::State01;
    int SubID = 0;

    /// The search for the criminal was solved.
    bool Pro2Collect = false;
    /// Correct answers.
    int CollectNum = 0;
    int AnswerNum = 0;
    int DetectiveMinus = 0;
    /// Returns to the title.
    int BreakNum = 0;
    /// Times the game went to the background.
    int SleepNum = 0;
    int MaxChainCollectNum = 0;
    int CurrentChainCollectNum = 0;

    /// Neither list changes its length once the record is loaded.
    std::vector<SaveCardData> Cards;
    std::vector<SaveQuestionData> Questions;

    /// Binds the record and reads it. The routine finishes in its first step.
    Routine initSaveData(int id, int slot);
    bool isEndSetup() const { return bEndSetup; }
    /// Clears the flags, markers, cards and questions.
    Routine initData();
    /// Starts the mystery from scratch, in the store too.
    Routine resetSaveData();

    void setFlag(int id, bool on) { flags_.working.set(id, on); }
    bool isFlagOn(int id) const { return flags_.working.isFlagOn(id); }
    void setMissFlag(int id, bool on) { missFlags_.working.set(id, on); }
    bool isMissFlagOn(int id) const { return missFlags_.working.isFlagOn(id); }
    bool isAttackMiss() const { return missFlags_.working.isAnyOn(); }

    void createMarkerFlg(int key) { markerLooks_.create(key); }
    void getMarkerKeys(std::vector<int>& list) const { markerLooks_.appendIDs(list); }
    /// Chooses the set of look flags that the next two operations work on.
    void setMarkerParamID(int id) { markerParamID_.setValue(id); }
    void setMarkerFlag(int id, bool on) { markerLooks_.set(getTmpMarkerParamID(), id, on); }
    bool isMarkerFlagOn(int id) const { return markerLooks_.isOn(getTmpMarkerParamID(), id); }
    int getTmpMarkerParamID() const { return markerParamID_.value(); }

    /// Null, with an error in the log, for a name that the mystery does not list. The result keeps this record alive.
    std::shared_ptr<SaveCardData> getCardData(std::string_view name);
    /// The same, without the error.
    std::shared_ptr<SaveQuestionData> getQuestionData(std::string_view name);
    bool ownsCard(std::string_view name);
    int getOwningCard() const;

    /// Written at once.
    void setDirtyFlg(bool flg);
    void setStartState(eMainState state);
    void setHeartState(TalkParam::eFigureState state);
    void setSubID(int id);
    void setPro2Collect(bool collect);

    // The counters clamp what does not fit. `add…` and `set…` do nothing where nothing would change.
    void addCollectNum(int num) { setCollectNum(CollectNum + num); }
    void setCollectNum(int num);
    void applyCollectNum(int num);
    void addAnswerNum(int num) { setAnswerNum(AnswerNum + num); }
    void setAnswerNum(int num);
    void applyAnswerNum(int num);
    void addDetectiveMinusNum(int num) { setDetectiveMinusNum(DetectiveMinus + num); }
    void setDetectiveMinusNum(int num);
    void applyDetectiveMinusNum(int num);
    void addCurrentChainCollectNum(int num) { setCurrentChainCollectNum(CurrentChainCollectNum + num); }
    void setCurrentChainCollectNum(int num);
    void applyCurrentChainCollectNum(int num);
    /// Raises the best chain to the running one.
    void applyMaxChainCollectNum();
    void DBG_setMaxChainCollectNum(int num);

    // These two are written at once, for they count the very moments that no save point follows.
    void addBreakNum(int num) { setBreakNum(BreakNum + num); }
    void setBreakNum(int num);
    void applyBreakNum(int num);
    void addSleepNum(int num) { setSleepNum(SleepNum + num); }
    void setSleepNum(int num);
    void applySleepNum(int num);

    // Commits. Each writes only what has changed.
    void updateAllData();
    void updateFlagData();
    void updateMissFlagData();
    void updateCardData();
    void updateQuestionData();
    void updateMysteryData(eBit apply_bit, int useBit = DefaultUseBit);
    void updateEvaluationData1(eEvaluationBit1 apply_bit, int useBit = DefaultUseBit);
    void updateEvaluationData2(eEvaluationBit2 apply_bit, int useBit = DefaultUseBit);
    void updateMarkerFlagData() { markerLooks_.commit(); }
    void updateLastMarkerParamIDData();

    /// Sets the public fields from the working words.
    void updateLocalData();

    std::string getMysteryDataSaveString() const;
    std::string getEvaluation1MysteryDataSaveString() const;
    std::string getEvaluation2MysteryDataSaveString() const;
    std::string getAnsFlagSaveString(int idx) const;
    std::string getMarkerParamIDSaveString(int idx) const;
    std::string getMarkerLookFlgSaveString(int markerID, int idx) const;

private:
    SavedFlags::KeyOfWord keysOf(std::string_view prefix) const;

    SaveDataStrings::MysteryKeys keys_;
    bool bEndSetup = false;
    SavedWord state_;
    SavedWord evaluation1_;
    SavedWord evaluation2_;
    SavedWord markerParamID_;
    SavedFlags flags_{FlagNum};
    SavedFlags missFlags_{MissFlagNum};
    MarkerLooks markerLooks_;
    platform::TextMap<SaveCardData*> cardDic_;
    platform::TextMap<SaveQuestionData*> questionDic_;
};

} // namespace casebook
