/*
 * Keeps a question's public fields and its packed bits in step: the setters write both, and
 * `update` rebuilds the fields from the bits.
 */
#include "save/mystery/save_question_data.h"

namespace casebook {

void SaveQuestionData::describe(Fields& fields) {
    NamedSaveRecord::describe(fields);
    fields("PlanName", PlanName);
}

void SaveQuestionData::setLock(bool flg) {
    IsLock = flg;
    setFlg(int(eBit::Lock), flg);
}

void SaveQuestionData::setAppear(bool flg) {
    IsAppear = flg;
    setFlg(int(eBit::Appear), flg);
}

// The level starts at bit 2, above the lock and appear bits.
void SaveQuestionData::setLevel(int val) {
    Level = val;
    setValue(val, int(eBit::Level), LevelUseBit);
}

void SaveQuestionData::update() {
    IsLock = getFlg(int(eBit::Lock));
    IsAppear = getFlg(int(eBit::Appear));
    Level = getValue(int(eBit::Level), LevelUseBit);
}

} // namespace casebook
