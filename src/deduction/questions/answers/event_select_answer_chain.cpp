/*
 * Asks its steps one after another, has each stock its answer, then judges them together, fires
 * the stock and plays the talk of the outcome. The round repeats until an outcome has
 * ClearSelectLog set. Leaving the question ends it before anything is judged or counted. Firing
 * pairs step n with slot n of the stock, so the steps have to fill the slots in their own order.
 */
#include "deduction/questions/answers/event_select_answer_chain.h"

#include "deduction/questions/answers/event_select_answer_base.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/event_player.h"

namespace casebook {

void EventSelectAnswerChain::describe(Fields& fields) {
    QuestionCommand::describe(fields);
    fields("SelectAnswers", SelectAnswers)("SelectedEvent", SelectedEvent)("NoHitEventCode", NoHitEventCode);
}

void EventSelectAnswerChain::afterReading() {
    if (SelectAnswers.empty() || std::ranges::any_of(SelectAnswers, std::logical_not())) {
        throw ContentError("a chain needs SelectAnswers, each of them a word or a card question");
    }
}

Routine EventSelectAnswerChain::play(Handle<SceneObject> target) {
    co_await setUp();
    // The big arrow picks its hit sound by the step's own IsLastAttack, so the chain's value has
    // to reach the steps before any of them fires.
    for (const auto& step : SelectAnswers) {
        step->IsLastAttack = IsLastAttack;
    }
    Verdict verdict;
    do {
        co_await askSteps(target);
        if (isLeft()) {
            co_return;
        }
        verdict = judge();
        countAnswer(verdict.isCorrect);
        co_await playLastAttackCutIn();
        co_await fireAll(verdict);
        co_await conclude(verdict.outcome);
    } while (!verdict.outcome.ClearSelectLog);
    co_await nextFrame();
}

Routine EventSelectAnswerChain::askSteps(Handle<SceneObject> target) {
    // The index moves in the body, because a reset sends it back to 0 while a finished step takes
    // it one on.
    for (size_t index = 0; index < SelectAnswers.size();) {
        co_await askStep(target, index);
        if (qModeTop->isQuestionCancel()) {
            qModeTop->clearSelectCards();
            co_await qModeTop->QuestionAnswerWordEndHidden(true);
        }
        if (isLeft()) {
            break;
        }
        // A reset counts from the second step on, as the first has no earlier answer to take back.
        if (index > 0 && qModeTop->isResetChain()) {
            co_await startOver();
            index = 0;
        } else {
            ++index;
        }
    }
}

Routine EventSelectAnswerChain::askStep(Handle<SceneObject> target, size_t index) {
    const auto step = SelectAnswers[index];
    step->setCharge = true;
    step->setResetChainIcon = index > 0;
    co_await runCommand(target, step);
    step->setCharge = step->setResetChainIcon = false;
}

// The step that was cut short has emptied the stock.
Routine EventSelectAnswerChain::startOver() {
    slideTitleIcon(false);
    co_await clearSelectAnswerAll();
    // Cleared before the steps are asked anew, since askSteps reads it again after the second one.
    qModeTop->setResetChain(false);
    co_await untilTitleIconRests();
}

bool EventSelectAnswerChain::isLeft() const {
    return qModeTop->isQuestionCancel() || isReturningToTitle();
}

Verdict EventSelectAnswerChain::judge() const {
    std::vector<bool> stepsCorrect;
    for (const auto& step : SelectAnswers) {
        stepsCorrect.push_back(step->isSelectedCorrect());
    }
    return judgeChain(stepsCorrect, qModeTop->getAllCardSelectList(), SelectedEvent, NoHitEventCode);
}

Routine EventSelectAnswerChain::fireAll(Verdict verdict) {
    const size_t count = SelectAnswers.size();
    for (size_t index = 0; index < count; ++index) {
        const auto stocked = qModeTop->getStockObj(static_cast<int>(index));
        // Started without waiting, so the attacks may overlap: with three steps and an interval t
        // they leave at about 0, t and 2t. The wait after the loop holds the outcome back until no
        // step is attacking.
        run(SelectAnswers[index]->fireStocked(stocked, Attack::of(verdict, index, count)));
        co_await waitSeconds(TalkSetting::Instance()->Question.ChainIntervalTime);
    }
    co_await until([this] { return std::ranges::none_of(SelectAnswers, &EventSelectAnswerBase::isAttacking); });
}

Routine EventSelectAnswerChain::conclude(SelectAnswerEventParam outcome) {
    if (outcome.ClearSelectLog) {
        co_await clearSelectAnswerAll();
    }
    qModeTop->resetStockAttackObjAll();
    handBackToTalk();
    co_await bringTalkersBack();
    prepareOutcome(outcome);
    co_await playOutcomeTalk();
}

Routine EventSelectAnswerChain::clearSelectAnswerAll() {
    qModeTop->clearSelectCards();
    // Walks a copy that lives in the routine across each wait, so a change to SelectAnswers in the
    // meantime cannot upset the loop.
    for (const auto steps = SelectAnswers; const auto& step : steps) {
        co_await step->closeAsStep();
    }
}

} // namespace casebook
