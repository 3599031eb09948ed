/*
 * Runs a question answered by marking words, from offering them to the talk that follows. The base
 * class drives the choosing and calls answer() once the player has decided. The marks are read and
 * judged first, then accept() sets the flags that the later parts read. A question on its own goes
 * on to a banner or to a big arrow that is shot at once, while a step of a chain only stocks its
 * arrow for fireStocked(). The words are hidden and the outcome's talk is played last.
 */
#include "deduction/questions/answers/event_select_answer.h"

#include "deduction/questions/battle/big_arrow.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/log/debug.h"

namespace casebook {

void EventSelectAnswer::describe(Fields& fields) {
    EventSelectAnswerBase::describe(fields);
    fields("AnswerA", AnswerA)("AnswerB", AnswerB)("AnswerC", AnswerC)("AnswerD", AnswerD)("AnswerE", AnswerE);
    fields("SelectEvents", SelectEvents)("NoHitEventCode", NoHitEventCode)("SEBunch", SEBunch)("SEUnion", SEUnion);
}

void EventSelectAnswer::afterReading() {
    EventSelectAnswerBase::afterReading();
    // Without a word offerChoices() would pass on -1 as the kind of word layout.
    if (wordCount() == 0) {
        throw ContentError("a word question needs at least one word, as its AnswerA");
    }
}

int EventSelectAnswer::wordCount() const {
    // Counts wherever the words stand, which is right only because they have no gaps. Messages 10
    // and 11 followed by three times -1 give 2; message 0 counts as a word.
    return static_cast<int>(std::ranges::count_if(words(), [](int message) { return message >= 0; }));
}

// Choosing

void EventSelectAnswer::offerChoices() {
    // The layout is numbered from 0, so three words ask for value 2.
    qModeTop->startSelectAnswerWord(static_cast<TalkParam::eSelectAnswerWord>(wordCount() - 1), words());
    qModeTop->setUserSelectNum(UserSelectNum);
}

Routine EventSelectAnswer::untilChoicesAreIn() {
    return qModeTop->endSelectAnswerWord();
}

int EventSelectAnswer::getChoiceNum() const {
    return qModeTop->getUserChoiceNum();
}

bool EventSelectAnswer::isDecided() const {
    return qModeTop->isDecideSelectAnswer();
}

Routine EventSelectAnswer::withdrawChoices() {
    qModeTop->finishSelectAnswerWord();
    // Here true drops the marks, as ClearSelectLog does in answer(); false would keep them for
    // another attempt.
    return qModeTop->QuestionAnswerWordEndHidden(true);
}

Routine EventSelectAnswer::closeAsStep() {
    return QuestionModeTop::instance()->QuestionAnswerWordEndHidden(true);
}

// Answering

Routine EventSelectAnswer::answer() {
    // Taken once at the start, because the verdict, the words left showing and the arrow's message
    // must all come from the same marks.
    const WordMarks marks = qModeTop->getSelectAnswerWordResult();
    const Verdict verdict = judgeWords(marks, SelectEvents, NoHitEventCode.Event);
    qModeTop->setShowSelectAnswerWord(marks);
    accept(verdict);
    flagMiss();
    co_await waitSeconds(qModeTop->getWaitDecideTime());

    // A step gets no banner and no shot, and does not bring the talkers back; its arrow waits in
    // stock for the end of the chain.
    if (setCharge) {
        co_await playAttackArrowSet(arrowMessageFor(marks));
    } else {
        co_await showResult(verdict, arrowMessageFor(marks));
        co_await bringTalkersBack();
    }

    co_await untilWidgetsRest();
    // Must agree with bReplay_: when ClearSelectLog is unset the marks stay, and the question is
    // asked again with them.
    co_await qModeTop->QuestionAnswerWordEndHidden(verdict.outcome.ClearSelectLog);
    talkerResources->setSuspendMessage(false);
    if (!setCharge) {
        handBackToTalk();
    }
    co_await playCallEvent();
}

// Has three ends: a disregarded answer just closes the words, a plain one gets its banner, and an
// attack turns the words into an arrow and shoots it. The first two skip the arrow, so they finish
// the words themselves.
Routine EventSelectAnswer::showResult(Verdict verdict, int arrowMessage) {
    if (IsDisregard) {
        qModeTop->finishSelectAnswerWord();
        co_return;
    }
    addEvaluationParam();
    if (!IsAttack) {
        co_await playCorrectAnswer();
        co_return;
    }
    co_await playAttackArrowSet(arrowMessage);
    co_await playLastAttackCutIn();
    // The arrow was stocked just above, and a question outside a chain has no other, so it is at
    // index 0.
    co_await fireStocked(qModeTop->getStockObj(0), Attack::of(verdict));
    qModeTop->resetStockAttackObjAll();
}

Routine EventSelectAnswer::playCorrectAnswer() {
    co_await showVerdict();
    qModeTop->finishSelectAnswerWord();
}

// The big arrow

int EventSelectAnswer::arrowMessageFor(const WordMarks& marks) const {
    const auto first = std::ranges::find(marks, true);
    // Only the first marked line names the arrow's message. With B and D marked and AnswerB at
    // 120, the result is 120 + BigArrowMsgOffset. Without a mark it is -1.
    return first == marks.end() ? -1 : words()[static_cast<size_t>(first - marks.begin())] + BigArrowMsgOffset;
}

// An arrow without a message of its own says the selected word instead, or nothing if there is
// none, so a gap in the messages does not stop the attack.
Message EventSelectAnswer::arrowText(int msg_id) const {
    if (const auto own = MessageResource::Instance()->getMessage(msg_id)) {
        return *own;
    }
    const Message word = qModeTop->getSelectAnswerWordMessageInfo().value_or(Message{});
    Debug::LogWarning("Not Found Message ID = {} To Big Arrow {}", msg_id, word.text);
    return word;
}

Routine EventSelectAnswer::playAttackArrowSet(int msg_id) {
    co_await showHeartFace();
    // Fetched before the words gather, as the fallback asks qModeTop for the selected word.
    const Message text = arrowText(msg_id);
    SEBunch.play();
    co_await qModeTop->bunchSelectAnswerWord();
    SEUnion.play();
    qModeTop->setStockBigArrow();
    qModeTop->readySetBigArrow(text);
    // Started without waiting, so the words vanish while the arrow forms. False keeps the marks
    // for now; answer() decides on them later.
    start(qModeTop->QuestionAnswerWordEndHidden(false));
    co_await until([this] { return !qModeTop->isPlayingBigArrow(); });
}

Routine EventSelectAnswer::fireStocked(Handle<SceneObject> stocked, Attack attack) {
    // A null handle and an object without a BigArrow end the same way: a warning and an empty
    // routine, so that the caller goes on.
    if (const auto arrow = stocked ? stocked->get<BigArrow>() : nullptr) {
        return playAttackArrow(arrow, attack);
    }
    Debug::LogWarning("Not Stock BigArrow !!!");
    return {};
}

Routine EventSelectAnswer::playAttackArrow(Handle<BigArrow> arrow, Attack attack) {
    // Keeps the attack counted until the arrow has come to rest and has been cleaned up.
    const Counted running = attacking();
    qModeTop->shootBigArrowOne(arrow, this, attack.isCorrect, attack.heart, attack.add_figure_state,
                               attack.isPelkaDamageEvent, attack.isCriminalDamageEvent, attack.isPlaySE);
    co_await until([this] { return !qModeTop->isPlayingBigArrow(); });
    qModeTop->cleanupBigArrow();
}

} // namespace casebook
