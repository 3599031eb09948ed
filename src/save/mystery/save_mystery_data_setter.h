#pragma once

#include "save/mystery/save_card_data.h"
#include "save/mystery/save_question_data.h"

namespace casebook {

/// The one component of a mystery's save-data scene. It lists the mystery's cards and questions, and gives the
/// mediator a record of them, loaded from the selected slot.
class SaveMysteryDataSetter final : public Component {
public:
    std::vector<SaveCardData> CardDatas;
    std::vector<SaveQuestionData> QuestionDatas;

    void describe(Fields& fields) override;
    void afterReading() override;

    bool isSetup() const { return isSetup_; }

private:
    Routine firstRun() override;

    bool isSetup_ = false;
};

} // namespace casebook
