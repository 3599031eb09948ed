#pragma once

#include "deduction/questions/answers/answer_patterns.h"
#include "deduction/questions/answers/event_select_answer_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class BigArrow;

/// A question that the player answers by marking words. As an attack they become the big arrow. An answer that is
/// disregarded gets neither that nor a banner.
class EventSelectAnswer final : public EventSelectAnswerBase {
public:
    static constexpr int SELECT_NUM = std::tuple_size_v<WordMarks>;

    /// The messages of the words, from the first line on and without gaps; negative for none.
    int AnswerA = -1;
    int AnswerB = -1;
    int AnswerC = -1;
    int AnswerD = -1;
    int AnswerE = -1;
    std::vector<EventSelectAnswerParam> SelectEvents;
    /// Only its `Event` is read.
    EventSelectAnswerParam NoHitEventCode;
    /// The marked words gather, and then become the arrow.
    SESetting SEBunch{true, eSE::SE_031_};
    SESetting SEUnion{true, eSE::SE_032_};

    void describe(Fields& fields) override;
    void afterReading() override;

    int getChoiceNum() const override;
    Routine fireStocked(Handle<SceneObject> stocked, Attack attack) override;
    Routine closeAsStep() override;

    Routine playCorrectAnswer();
    /// Turns the marked words into the big arrow, which says that message, and stocks it.
    Routine playAttackArrowSet(int msg_id);
    Routine playAttackArrow(Handle<BigArrow> arrow, Attack attack);

private:
    void offerChoices() override;
    Routine untilChoicesAreIn() override;
    bool isDecided() const override;
    Routine withdrawChoices() override;
    Routine answer() override;

    Routine showResult(Verdict verdict, int arrowMessage);

    std::array<int, SELECT_NUM> words() const { return {AnswerA, AnswerB, AnswerC, AnswerD, AnswerE}; }
    int wordCount() const;
    int arrowMessageFor(const WordMarks& marks) const;
    Message arrowText(int msg_id) const;
};

} // namespace casebook
