#pragma once

#include "deduction/questions/answers/answer_patterns.h"
#include "deduction/questions/answers/question_command.h"

namespace casebook {

class EventSelectAnswerBase;

/// Several questions in a row, whose answers are stocked and then fly together: all hit, or all miss. It counts as one
/// answer. From the second step on the player may start again.
class EventSelectAnswerChain final : public QuestionCommand {
public:
    /// At most one of them a word question, for there is one big arrow. Each takes the chain's `IsLastAttack`.
    std::vector<Handle<EventSelectAnswerBase>> SelectAnswers;
    std::vector<EventSelectAnswerChainParam> SelectedEvent;
    SelectAnswerEventParam NoHitEventCode;

    EventSelectAnswerChain() { IsLastAttack = true; }

    void describe(Fields& fields) override;
    void afterReading() override;
    Routine play(Handle<SceneObject> target) override;

    /// Forgets the words and cards of every step.
    Routine clearSelectAnswerAll();

private:
    Routine askSteps(Handle<SceneObject> target);
    Routine askStep(Handle<SceneObject> target, size_t index);
    Routine startOver();
    bool isLeft() const;
    Verdict judge() const;
    Routine fireAll(Verdict verdict);
    Routine conclude(SelectAnswerEventParam outcome);
};

} // namespace casebook
