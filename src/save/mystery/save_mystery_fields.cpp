// The fields of the record's state word and evaluation words.

#include "save/mystery/save_mystery_data.h"

#include "frame/log/debug.h"

#include <algorithm>

namespace casebook {
namespace {

using Record = SaveMysteryData;
using Bit1 = Record::eEvaluationBit1;
using Bit2 = Record::eEvaluationBit2;

// A count kept in a few bits of a word. The limit `most` is what the bits can hold unless a lower
// one is given: five bits hold 31, but the penalty stops at 30.
struct Counter {
    BitField field;
    std::string_view warning;
    // Computed from `field`, which must therefore stay declared before it.
    int most = capacity();

    constexpr int capacity() const { return (1 << field.width) - 1; }

    /// Returns the value as it was clamped.
    int write(SavedWord& word, int value) const {
        // The warning goes by the capacity, not by `most`. A penalty of 31 becomes 30 silently,
        // while 32 also becomes 30 but is logged.
        if (value < 0 || value > capacity()) {
            Debug::LogWarning("{} !! [ {} ] ", warning, value);
        }
        word.set(field, std::min(value, most));
        // Reads the field back, so that the caller's public copy matches what the word holds.
        return word.get(field);
    }
};

constexpr std::string_view overflow = "Over Flow Value";
constexpr std::string_view invalid = "Invalid Value";

// Layout of the state word: dirty in bit 0, start state in bits 1 to 4, heart state in 5 to 8, sub
// id in 9 to 11. Changing a width moves no neighbour, so the first bits in the header must change
// with it.
constexpr BitField dirty(Record::eBit::Dirty);
constexpr BitField startState(Record::eBit::State, Record::StateUseBitNum);
constexpr BitField heartState(Record::eBit::Heart, Record::HeartUseBitNum);
constexpr BitField subID(Record::eBit::SubID, Record::SubIDUseBitNum);

// Layout of the first evaluation word: bit 0, then correct answers in bits 1 to 7, answers in 8 to
// 15 and the penalty in 16 to 20.
constexpr BitField pro2Collect(Bit1::Pro2Collect);
constexpr Counter correctAnswers{BitField(Bit1::CollectNum, Record::CollectUseBitNum), overflow};
constexpr Counter answers{BitField(Bit1::AnswerNum, Record::AnswerUseBitNum), invalid};
constexpr Counter penalty{BitField(Bit1::DetectiveMinus, Record::DetectiveMinusBitNum), overflow,
                          Record::DetectiveMinusMaxNum};

// Layout of the second evaluation word: breaks in bits 0 to 4, sleeps in 5 to 9, best chain in 10
// to 16, running chain in 17 to 23. The chains reach 127.
constexpr Counter breaks{BitField(Bit2::BreakNum, Record::BreakUseBitNum), invalid, Record::BreakMaxNum};
constexpr Counter sleeps{BitField(Bit2::SleepNum, Record::SleepUseBitNum), invalid, Record::SleepMaxNum};
constexpr Counter bestChain{BitField(Bit2::MaxChainCollectNum, Record::CollectUseBitNum), overflow};
constexpr Counter runningChain{BitField(Bit2::CurrentChainCollectNum, Record::CollectUseBitNum), overflow};

} // namespace

// The setters below keep field and word in step themselves, so this is for words that changed in
// some other way.
void SaveMysteryData::updateLocalData() {
    IsDirty = state_.get(dirty);
    StartState = eMainState(state_.get(startState));
    HeartState = TalkParam::eFigureState(state_.get(heartState));
    SubID = state_.get(subID);

    Pro2Collect = evaluation1_.get(pro2Collect);
    CollectNum = evaluation1_.get(correctAnswers.field);
    AnswerNum = evaluation1_.get(answers.field);
    DetectiveMinus = evaluation1_.get(penalty.field);

    BreakNum = evaluation2_.get(breaks.field);
    SleepNum = evaluation2_.get(sleeps.field);
    MaxChainCollectNum = evaluation2_.get(bestChain.field);
    CurrentChainCollectNum = evaluation2_.get(runningChain.field);
}

void SaveMysteryData::setDirtyFlg(bool flg) {
    if (flg != IsDirty) {
        IsDirty = flg;
        state_.set(dirty, flg);
        updateMysteryData(eBit::Dirty);
    }
}

// Nothing is clamped or read back here, unlike with the counters: the state has to fit its four
// bits, 0 to 15, for field and word to agree.
void SaveMysteryData::setStartState(eMainState state) {
    StartState = state;
    state_.set(startState, int(state));
}

void SaveMysteryData::setHeartState(TalkParam::eFigureState state) {
    HeartState = state;
    state_.set(heartState, int(state));
}

// The id has three bits, so it has to lie within 0 to 7.
void SaveMysteryData::setSubID(int id) {
    SubID = id;
    state_.set(subID, id);
}

void SaveMysteryData::setPro2Collect(bool collect) {
    Pro2Collect = collect;
    evaluation1_.set(pro2Collect, collect);
}

void SaveMysteryData::setCollectNum(int num) {
    // Compares with the clamped count. At 127, adding 1 asks for 128, which differs, so it is
    // written again, logged and clamped back to 127.
    if (num != CollectNum) {
        applyCollectNum(num);
    }
}

void SaveMysteryData::applyCollectNum(int num) {
    CollectNum = correctAnswers.write(evaluation1_, num);
}

void SaveMysteryData::setAnswerNum(int num) {
    if (num != AnswerNum) {
        applyAnswerNum(num);
    }
}

void SaveMysteryData::applyAnswerNum(int num) {
    AnswerNum = answers.write(evaluation1_, num);
}

void SaveMysteryData::setDetectiveMinusNum(int num) {
    if (num != DetectiveMinus) {
        applyDetectiveMinusNum(num);
    }
}

void SaveMysteryData::applyDetectiveMinusNum(int num) {
    DetectiveMinus = penalty.write(evaluation1_, num);
}

void SaveMysteryData::setBreakNum(int num) {
    if (num != BreakNum) {
        applyBreakNum(num);
    }
}

void SaveMysteryData::applyBreakNum(int num) {
    BreakNum = breaks.write(evaluation2_, num);
    // Follows the write, because the commit takes its bits from the working word.
    updateEvaluationData2(Bit2::BreakNum, BreakUseBitNum);
}

void SaveMysteryData::setSleepNum(int num) {
    if (num != SleepNum) {
        applySleepNum(num);
    }
}

void SaveMysteryData::applySleepNum(int num) {
    SleepNum = sleeps.write(evaluation2_, num);
    updateEvaluationData2(Bit2::SleepNum, SleepUseBitNum);
}

void SaveMysteryData::setCurrentChainCollectNum(int num) {
    if (num != CurrentChainCollectNum) {
        applyCurrentChainCollectNum(num);
    }
}

void SaveMysteryData::applyCurrentChainCollectNum(int num) {
    CurrentChainCollectNum = runningChain.write(evaluation2_, num);
    // Keeps the best chain level with a growing run. With both at 5, adding 1 makes both 6;
    // setting the run back to 0 then leaves the best at 6.
    applyMaxChainCollectNum();
}

void SaveMysteryData::applyMaxChainCollectNum() {
    MaxChainCollectNum = bestChain.write(evaluation2_, std::max(MaxChainCollectNum, CurrentChainCollectNum));
}

// Can also lower the best chain, even below the running one. The next applied change of the
// running chain raises it again where needed.
void SaveMysteryData::DBG_setMaxChainCollectNum(int num) {
    MaxChainCollectNum = bestChain.write(evaluation2_, num);
}

} // namespace casebook
