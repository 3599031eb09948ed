/*
 * Builds the rows that edit how far the player has come: marks and ranks in a mystery's env data,
 * states and evaluation counters in its record. Free functions make the rows for one env or one
 * record, and the pages choose which object to hand them. The rows keep a reference or pointer to
 * that object and call its setters when pressed, so it must outlive them. Each setUp waits for the
 * save data before it looks anything up.
 */
#include "debug/pages/progress_pages.h"

#include "save/mystery/save_mystery_data.h"
#include "save/mystery_id_converter.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {
namespace {

using Rows = TablePage::Rows;
using Env = SaveMysteryEnvData;
using Record = SaveMysteryData;
using std::bind_front;

// Bounds both focus rows. An id within it need not have env data; the page then shows "No Save
// Data" in place of the marks.
constexpr int lastFocus = 200;

Rows markRows(Env& env) {
    // Begins at Invalid, so a rank can be taken back as well as given.
    constexpr Range<eRank> ranks{int(eRank::Invalid), int(eRank::AA)};
    return {
        Row::toggle("IsApper ", env.IsAppear, bind_front(&Env::setAppearFlg, &env)),
        Row::toggle("IsPlaying ", env.IsPlaying, bind_front(&Env::setPlayingFlg, &env)),
        Row::toggle("IsClear ", env.IsClear, bind_front(&Env::setClearFlg, &env)),
        Row::toggle("IsNewClear ", env.IsNewClear, bind_front(&Env::setNewClearFlg, &env)),
        Row::toggle("IsOncePlayed ", env.IsOncePlayed, bind_front(&Env::setOnePlayedFlg, &env)),
        Row::toggle("IsArriveQuestion ", env.IsArriveQuestion, bind_front(&Env::setArriveQuestionFlg, &env)),
        Row::number("PrevRank ", env.PrevRank, ranks, [&](eRank rank) { env.setPrevRank(rank, true); }),
        Row::number("Rank ", env.Rank, ranks, [&](eRank rank) { env.setRank(rank, true); }),
    };
}

Rows stateRows(Record& record) {
    // Any state other than Question turns into Question: from Invalid a first press gives
    // Question, the next Spot, and from then on the two alternate.
    const auto swapStartState = [&] {
        record.setStartState(record.StartState == eMainState::Question ? eMainState::Spot : eMainState::Question);
        record.updateMysteryData(Record::eBit::State, Record::StateUseBitNum);
    };
    return {
        Row::sides(format("Start State {}", record.StartState), swapStartState),
        Row::number("Heart State ", record.HeartState, {0, int(TalkParam::eFigureState::State15)},
                    bind_front(&Record::setHeartState, &record)),
        Row::number("Sub ID ", record.SubID, {0, 1}, bind_front(&Record::setSubID, &record)),
        Row::toggle("Pro2 Collect ", record.Pro2Collect, bind_front(&Record::setPro2Collect, &record)),
    };
}

// The type of the first bit selects the overload, and with it the evaluation word that is stored.
// The counter lambda takes that bit as auto, so the choice is made at compile time from the
// enumerator in each row.
void commit(Record& record, Record::eEvaluationBit1 first, int width) {
    record.updateEvaluationData1(first, width);
}

void commit(Record& record, Record::eEvaluationBit2 first, int width) {
    record.updateEvaluationData2(first, width);
}

/// A press stores that counter's bits, and no others of its word.
Rows counterRows(Record& r) {
    using Bit1 = Record::eEvaluationBit1;
    using Bit2 = Record::eEvaluationBit2;
    // Choosing 40 for Collect Num calls setCollectNum(40), then updateEvaluationData1 with that
    // counter's first bit and width.
    const auto counter = [&r](std::string_view label, int value, int most, void (Record::*set)(int), auto first,
                              int width) {
        // The setter, first bit and width are parameters that are gone by the time of a press, so
        // they are copied; the record is the caller's and is held by reference.
        return Row::number(label, value, {0, most}, [=, &r](int next) {
            (r.*set)(next);
            // Given no value, so the setter must already have put it in the record.
            commit(r, first, width);
        });
    };
    // The limit and the width in a row belong together, since w bits hold at most 2^w - 1: a limit
    // of 127 needs seven bits, 27 needs five. Check the width before raising a limit.
    return {
        counter("Collect Num ", r.CollectNum, 127, &Record::setCollectNum, Bit1::CollectNum, Record::CollectUseBitNum),
        counter("Answer Num ", r.AnswerNum, 255, &Record::setAnswerNum, Bit1::AnswerNum, Record::AnswerUseBitNum),
        counter("Detective Minus Num ", r.DetectiveMinus, 31, &Record::setDetectiveMinusNum, Bit1::DetectiveMinus,
                Record::DetectiveMinusBitNum),
        counter("Break Num ", r.BreakNum, 27, &Record::setBreakNum, Bit2::BreakNum, Record::BreakUseBitNum),
        counter("Sleep Num ", r.SleepNum, 27, &Record::setSleepNum, Bit2::SleepNum, Record::SleepUseBitNum),
        counter("MaxChainCollect Num ", r.MaxChainCollectNum, 127, &Record::DBG_setMaxChainCollectNum,
                Bit2::MaxChainCollectNum, Record::CollectUseBitNum),
        counter("CurrentChainCollect Num ", r.CurrentChainCollectNum, 127, &Record::setCurrentChainCollectNum,
                Bit2::CurrentChainCollectNum, Record::CollectUseBitNum),
    };
}

} // namespace

Routine DebugMenuAllEnvData::setUp() {
    co_await untilSaveDataIsReady();
    // The slot is kept along with its keys, so that a later change of slot cannot pair these keys
    // with another slot's data.
    slot_ = SaveDataMediator::Instance()->getSelectSaveSlot();
    SaveDataMediator::Instance()->getMysteryEnvDataKeys(envDataKeys_, slot_);
}

Rows DebugMenuAllEnvData::rowsOf(SaveDataMediator& saves) {
    // The switch shows what was last set for all, not what the mysteries hold, so it starts off
    // even if every one already has the mark. isOn refers to a member of the page and can be held
    // by reference, but mark is a parameter and has to be copied.
    const auto forAll = [&](std::string_view label, bool& isOn, void (Env::*mark)(bool)) {
        return Row::toggle(label, isOn, [&, mark](bool on) {
            isOn = on;
            for (const int id : envDataKeys_) {
                // A key without env data is passed over, and the rest are still marked.
                if (const auto env = saves.getMysteryEnvData(id, slot_)) {
                    std::invoke(mark, env, on);
                }
            }
        });
    };
    return {
        forAll("AllAppear  : ", isAllAppear_, &Env::setAppearFlg),
        forAll("AllPlaying : ", isAllPlaying_, &Env::setPlayingFlg),
        forAll("AllClear   : ", isAllClear_, &Env::setClearFlg),
        forAll("AllNewClear: ", isAllNewClear_, &Env::setNewClearFlg),
    };
}

Routine DebugMenuEnvMysteryData::setUp() {
    co_await untilSaveDataIsReady();
    converter = MysteryIDConverter::Instance();
    // Has to follow the converter's assignment, as focusOn uses it to work out the file number.
    focusOn(SaveDataMediator::Instance()->getCurrentSelectMysteryID());
}

Rows DebugMenuEnvMysteryData::rowsOf(SaveDataMediator& saves) {
    // Looked up with the slot selected now, so unlike DebugMenuAllEnvData this page follows a
    // change of slot.
    const auto env = saves.getMysteryEnvData(selectID, saves.getSelectSaveSlot());
    return focusRows() + (env ? markRows(*env) : Rows{Row::button("No Save Data")});
}

Rows DebugMenuEnvMysteryData::focusRows() {
    if (!converter) {
        return {Row::sides(format("Focus MysteryID {}", selectID))};
    }
    // Sets both numbers itself, because focusOn would work the file number out again from the id
    // and could replace the one just chosen.
    const auto focusOnFile = [this](int no) {
        fileNo = no;
        selectID = converter->getMysteryID(no);
    };
    return {
        Row::number("Focus MysteryID ", selectID, {0, lastFocus}, [this](int id) { focusOn(id); }),
        Row::number("", fileNo, {-1, lastFocus}, focusOnFile)
            .reading(format("Focus FileNo {}", converter->getFileID(selectID))),
    };
}

// Keeps the id and the file number in step. Without a converter the number is the id itself, so
// focusOn(12) leaves 12 in both.
void DebugMenuEnvMysteryData::focusOn(int id) {
    selectID = id;
    fileNo = converter ? converter->getFileID(id) : id;
}

Routine DebugMenuMysteryData::setUp() {
    co_await untilSaveDataIsReady();
    converter = MysteryIDConverter::Instance();
}

Rows DebugMenuMysteryData::rowsOf(SaveDataMediator& saves) {
    const int id = saves.getCurrentSelectMysteryID();
    Rows heading{
        Row::button(format("Now Slot ID {}", saves.getSelectSaveSlot())),
        Row::button(format("Now SelectMysteryID {}", id)),
    };
    if (converter) {
        heading.push_back(Row::button(format("Now FileNo {}", converter->getFileID(id))));
    }
    // The heading needs no record, so it is still shown when none is loaded.
    const auto record = loadedMystery();
    return record ? heading + stateRows(*record) + counterRows(*record) : heading;
}

} // namespace casebook
