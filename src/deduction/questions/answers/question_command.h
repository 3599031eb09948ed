#pragma once

#include "deduction/questions/answers/answer_outcome.h"

namespace casebook {

class EventEscapeTalker;
class EventTitleButton;
class QuestionModeTop;
class SaveMysteryData;
class TalkResources;

/// What a single answer and a chain of answers have in common. Either is played from a hook of a talk, takes over the
/// stage, and hands it back with the talk of its outcome.
class QuestionCommand : public EventItemBase {
public:
    /// The talkers step back in before the outcome's talk.
    bool TalkerAutoSlideIn = true;
    /// The final blow: the partner cuts in before it.
    bool IsLastAttack = false;

    void describe(Fields& fields) override;

    Routine playLastAttackCutIn();

protected:
    /// Waits for the services below. `play` begins with it.
    Routine setUp();

    /// Counts one answer for the evaluation. The next save point commits it.
    void countAnswer(bool isCorrect) const;

    Routine moveTalkersAside() { return moveTalkers(true); }
    Routine bringTalkersBack() { return TalkerAutoSlideIn ? moveTalkers(false) : Routine(); }

    // These pass the icon over in the states in which it does not come and go with a question.
    static void slideTitleIcon(bool isSlideIn);
    static Routine untilTitleIconRests();

    /// Lets the player send pages again, and reach the title icon.
    void handBackToTalk() const;
    void prepareOutcome(const SelectAnswerEventParam& outcome) const;
    Routine playOutcomeTalk();

    Handle<TalkResources> talkerResources;
    Handle<QuestionModeTop> qModeTop;
    std::shared_ptr<SaveMysteryData> mysteryData_;

private:
    Routine moveTalkers(bool isAside);

    Handle<CallTalkEvent> talkEvent;
    Handle<EventEscapeTalker> escapEvent;
};

} // namespace casebook
