/*
 * Carries the result of an answer into a talk event and into the attacks that follow from a
 * verdict.
 */
#include "deduction/questions/answers/answer_outcome.h"

#include "dialogue/talk/runner/call_talk_event.h"

namespace casebook {

void SelectAnswerEventParam::describe(Fields& fields) {
    fields("EventCode", EventCode)("Interrupt", Interrupt)("ClearSelectLog", ClearSelectLog);
    fields("Heartbeat", Heartbeat)("addFigureState", addFigureState);
}

// A bare value in the data stands for the event code; the other fields keep their defaults.
void SelectAnswerEventParam::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(EventCode, node);
}

void SelectAnswerEventParam::applyEvent(CallTalkEvent& eve) const {
    eve.Interrupt = Interrupt;
    eve.setEventDirect(EventCode);
}

Attack Attack::of(const Verdict& verdict, size_t index, size_t count) {
    // Effects are spread over a series: of three attacks, index 0 has the sound and index 2 the
    // heart and figure state. A single attack has them all.
    const bool isFirst = index == 0;
    const bool isLast = index + 1 == count;
    return {.isCorrect = verdict.isCorrect,
            .heart = isLast ? verdict.outcome.Heartbeat : TalkParam::eHeartType::Invalid,
            .add_figure_state = isLast ? verdict.outcome.addFigureState : 0,
            .isPelkaDamageEvent = isFirst,
            .isCriminalDamageEvent = isLast,
            .isPlaySE = isFirst};
}

} // namespace casebook
