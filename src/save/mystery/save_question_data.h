#pragma once

#include "save/mystery/named_save_record.h"

namespace casebook {

/// The state of one node of the question board. A cleared one is locked, hidden and at level 0.
class SaveQuestionData final : public NamedSaveRecord {
public:
    enum class eBit { Lock, Appear, Level };

    /// What the authors call the question.
    std::string PlanName;

    bool IsLock = true;
    bool IsAppear = false;
    int Level = 0;

    SaveQuestionData() : NamedSaveRecord(1 << int(eBit::Lock)) {}

    void describe(Fields& fields);

    bool isLock() const { return IsLock; }
    void setLock(bool flg);
    bool isAppear() const { return IsAppear; }
    void setAppear(bool flg);
    int getLevel() const { return Level; }
    void setLevel(int val);

    void updateSaveData() { commit(); }
    void update() override;
};

} // namespace casebook
