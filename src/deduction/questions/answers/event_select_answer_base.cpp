/*
 * Runs the course that word and card questions share. play() repeats whole attempts for as long as
 * an answer leaves bReplay_ set. Each attempt opens the question, polls until the player has
 * decided or left, clears the question's widgets away, and then either abandons it or calls the
 * subclass's answer(). Subclasses supply the choices through virtual methods, and build their
 * answers from the parts further down. Of these accept() has to come first, because it sets
 * isSelectCorrectAnswer and bReplay_, which the others read.
 */
#include "deduction/questions/answers/event_select_answer_base.h"

#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "ui/windows/select_window.h"

namespace casebook {

void EventSelectAnswerBase::describe(Fields& fields) {
    QuestionCommand::describe(fields);
    fields("QuestionMessage", QuestionMessage)("UserSelectNum", UserSelectNum)("ModeSet", ModeSet);
    fields("TalkerAutoSlideOut", TalkerAutoSlideOut)("IsDisregard", IsDisregard)("IsAttack", IsAttack);
    fields("ReturnYesAutoEvent", ReturnYesAutoEvent)("CustomPoseTiming", CustomPoseTiming);
    fields("BeforeSelectAnswerEvent", BeforeSelectAnswerEvent);
}

void EventSelectAnswerBase::afterReading() {
    // The last number that still has a miss flag. With a first message of 100 and 20 flags it is
    // 119, and 120 is refused. A disregarded question never sets a flag, so its number is free.
    constexpr int last = FirstQuestionMessage + SaveMysteryData::MissFlagCount - 1;
    if (!IsDisregard && (QuestionMessage < FirstQuestionMessage || QuestionMessage > last)) {
        throw ContentError(format("a question that counts needs a QuestionMessage from {} to {}, not {}",
                                  FirstQuestionMessage, last, QuestionMessage));
    }
}

void EventSelectAnswerBase::created() {
    // A question that opens the question mode moves the talkers aside whatever its data says.
    TalkerAutoSlideOut = TalkerAutoSlideOut || isModeStart();
}

// The course of a question

Routine EventSelectAnswerBase::play(Handle<SceneObject>) {
    co_await setUp();
    // Both marks are cleared before the first attempt, since one left over from an earlier
    // question would count as leaving this one.
    qModeTop->setQuestionCancel(false);
    qModeTop->setResetChain(false);
    qModeTop->stockResetChainInAnimation();
    do {
        co_await beginAttempt();
        // An abandoned attempt ends the loop too: beginAttempt() has cleared bReplay_, and only
        // accept() sets it again.
        co_await playSelect();
    } while (bReplay_);
}

Routine EventSelectAnswerBase::beginAttempt() {
    isSelectCorrectAnswer = false;
    talkerResources->closeBalloon();
    // Reads the old flag and clears it in one step, even if this question does not open the mode.
    // The opening animation is thus played on the first attempt and skipped when the question is
    // asked again.
    if (const bool isReplay = std::exchange(bReplay_, false); isModeStart() && !isReplay) {
        co_await qModeTop->playQuestionMode(QuestionModeShowing::eAnimType::Start);
    }
    if (!qModeTop->isShowingCardLog()) {
        qModeTop->startCardLog();
    }
    armReturnIcon();
    co_await until([] { return !SelectWindow::isShown(); });
}

// A question without a ReturnYesAutoEvent has no return icon. An event with an empty list is
// logged, and is still set.
void EventSelectAnswerBase::armReturnIcon() const {
    if (!ReturnYesAutoEvent) {
        return;
    }
    qModeTop->setupQuestionReturn();
    if (ReturnYesAutoEvent->AutoEvents.empty()) {
        Debug::LogError("Not Set AutoEvent {}", ReturnYesAutoEvent->name());
    }
    qModeTop->setQuestionYesEvent(ReturnYesAutoEvent->AutoEvents);
}

Routine EventSelectAnswerBase::playSelect() {
    co_await openQuestion();
    co_await saveWayOutOfBattle();
    co_await untilChosenOrLeft();
    dismissQuestion();
    // Leaving wins over deciding: if both happen in the same frame, the answer is not judged.
    co_await (isAborted() ? abandon() : answer());
}

Routine EventSelectAnswerBase::openQuestion() {
    talkerResources->resetBlockPos();
    // Holds the talk's messages back while the question is open. Each way out has to lift this
    // again, as answer() and abandon() do.
    talkerResources->setSuspendMessage(true);
    offerChoices();
    // Comes after offerChoices(), so that the count shown is that of the choices on offer now,
    // with any marks kept from the attempt before.
    qModeTop->showQuestionWindow(QuestionMessage, getChoiceNum(), UserSelectNum);
    showReturnIcon();
    // The reset icon of a chain takes the place of the title icon.
    if (setResetChainIcon) {
        qModeTop->startShowChainResetIcon();
    } else {
        slideTitleIcon(true);
    }

    if (TalkerAutoSlideOut) {
        co_await moveTalkersAside();
    }
    co_await untilTitleIconRests();
    // Runs after the talkers have moved and before they take their poses for the question.
    if (BeforeSelectAnswerEvent) {
        co_await runCommand(object(), BeforeSelectAnswerEvent);
    }
    startChangePoseAll(ePoseTiming::ShowSelect);
    co_await untilChoicesAreIn();
    co_await untilWidgetsRest();
    // The positions were reset at the top and are set up again only when the widgets have stopped
    // moving.
    talkerResources->setupBlockPos();
    Debug::Log("Play SelectAnswer {}", name());
}

// A battle is no resume point, so the game is saved as it would stand had the player left by the return icon.
Routine EventSelectAnswerBase::saveWayOutOfBattle() {
    // Tests the pointer before its list, as the event is optional. The question itself goes on
    // after the save.
    if (MainStateMng::getState() == eMainState::Battle && ReturnYesAutoEvent &&
        !ReturnYesAutoEvent->AutoEvents.empty()) {
        co_await runList(ReturnYesAutoEvent->AutoEvents);
        mysteryData_->updateAllData();
    }
}

Routine EventSelectAnswerBase::untilChosenOrLeft() {
    int shownCount = getChoiceNum();
    while (!isDecided()) {
        // Stores the new count while comparing it with the old, so the window is updated only on a
        // change: going from 1 to 2 picks updates it once, and staying at 2 does nothing.
        if (const int count = getChoiceNum(); count != std::exchange(shownCount, count)) {
            qModeTop->updateQuestionSelectNumber(count);
        }
        // A reset of the chain ends the wait only where its icon is on show.
        if (qModeTop->isQuestionCancel() || (setResetChainIcon && qModeTop->isResetChain()) || isReturningToTitle()) {
            break;
        }
        co_await nextFrame();
    }
}

bool EventSelectAnswerBase::isAborted() const {
    return qModeTop->isQuestionCancel() || qModeTop->isResetChain() || isReturningToTitle();
}

void EventSelectAnswerBase::dismissQuestion() const {
    // Done for an answer and for leaving alike, before either one starts, so neither has to close
    // the question's windows.
    talkerResources->resetBlockPos();
    qModeTop->hiddenCardLog(false);
    qModeTop->hiddenQuestionWindow();
    hiddenReturnIcon();
    if (setResetChainIcon) {
        qModeTop->startHiddenChainResetIcon();
    }
}

// Leaves without a verdict, a miss flag or an outcome's talk.
Routine EventSelectAnswerBase::abandon() {
    if (setResetChainIcon) {
        qModeTop->stockResetChainOutAnimation();
    }
    co_await withdrawChoices();
    // The stocked animations must be over before the attacks are dropped. That includes the
    // attacks stocked by earlier steps of a chain.
    co_await until([this] { return qModeTop->isEndAnimationStock(); });
    qModeTop->resetStockAttackObjAll();
    qModeTop->cleanupBigArrow();
    talkerResources->setSuspendMessage(false);

    // The list that has cancelled the question ends first. That of a return to the title waits for the question.
    Debug::Log("Wait Start");
    // The title is tested first, because the question and that list would otherwise wait for each
    // other for ever.
    co_await until([] { return isReturningToTitle() || !SelectWindow::Instance()->isPlayingStackEvent(); });
}

Routine EventSelectAnswerBase::playCallEvent() {
    co_await playOutcomeTalk();
    // The closing animation is left out while the question is still to be asked again; the attempt
    // that ends the loop plays it.
    if (!bReplay_ && isModeFinish()) {
        talkerResources->closeBalloon();
        co_await qModeTop->playQuestionMode(QuestionModeShowing::eAnimType::End);
    }
}

// The parts of an answer

void EventSelectAnswerBase::accept(const Verdict& verdict) {
    isSelectCorrectAnswer = verdict.isCorrect;
    // A step of a chain never repeats by itself. For a question alone, ClearSelectLog unset means
    // another attempt.
    bReplay_ = !setCharge && !verdict.outcome.ClearSelectLog;
    prepareOutcome(verdict.outcome);
    slideTitleIcon(false);
}

// Needs accept() to have run. Nothing here takes the flag back, so a right answer on a later
// attempt still counts as one after a miss.
void EventSelectAnswerBase::flagMiss() const {
    if (!isSelectCorrectAnswer && !IsDisregard) {
        mysteryData_->setMissFlag(missFlag(), true);
        mysteryData_->updateMissFlagData();
    }
}

Routine EventSelectAnswerBase::showVerdict() {
    startChangePoseAll(isSelectCorrectAnswer ? ePoseTiming::Correct : ePoseTiming::Incorrect);
    return playCorrectAnimation(isSelectCorrectAnswer, mysteryData_->isMissFlagOn(missFlag()));
}

Routine EventSelectAnswerBase::playCorrectAnimation(bool isCorrect, bool isMiss) {
    using enum CollectShowing::eCollectType;
    // A wrong answer gets Incollect whatever the flag says. A right one gets PerfectCorrect, or
    // Collect if the question was missed before.
    const auto banner = !isCorrect ? Incollect : isMiss ? Collect : PerfectCorrect;
    co_await qModeTop->playCollectAnime(true, banner);
    co_await waitSeconds(qModeTop->getShowCorrectTime());
    co_await qModeTop->playCollectAnime(false, banner);
}

Routine EventSelectAnswerBase::showHeartFace() {
    // Asked for by each step and each attack, so a face that is already showing is neither shown
    // again nor waited for.
    if (!talkerResources->isShowingGargoyle()) {
        talkerResources->showGargoyleAll();
        co_await talkerResources->untilHeartFaceRests();
    }
}

// Waits for the widgets one after another. They move at the same time, so this takes about as long
// as the slowest.
Routine EventSelectAnswerBase::untilWidgetsRest() {
    co_await untilTitleIconRests();
    co_await qModeTop->waitQuestionReturnIconAnime();
    co_await qModeTop->waitQuestionWindowAnime();
    co_await until([this] { return qModeTop->isEndAnimationChainResetIcon(); });
}

void EventSelectAnswerBase::startChangePoseAll(ePoseTiming timing) const {
    for (const auto pos : TalkResources::AllPositions) {
        startChangePose(pos, TalkResources::Instance()->getTalker(pos), timing);
    }
}

void EventSelectAnswerBase::startChangePose(TalkParam::eTalkPosition pos, int talker, ePoseTiming timing) const {
    // An empty position has no talker to pose.
    if (talker == TalkParam::TalkerInvalid) {
        return;
    }
    const auto stage = TalkResources::Instance();
    PosingTable reaction = stage->getQuestionPose(talker, timing);
    // The first entry that fits both the timing and the talker wins, and it replaces the effect as
    // well as the pose.
    const auto custom = std::ranges::find_if(
        CustomPoseTiming, [&](const auto& entry) { return entry.Timing == timing && entry.talker == talker; });
    if (custom != CustomPoseTiming.end()) {
        Debug::Log("Custom Change {} Pose {} -> {}", talker, reaction.Pose, custom->PoseParam.Pose);
        reaction = custom->PoseParam;
    }
    // Not awaited, so the caller goes on while the talkers are still moving into their poses.
    run(stage->changePose(reaction.Pose, pos, reaction.EffectPackType));
}

void EventSelectAnswerBase::setReturnIconShown(bool isShown) const {
    // The same test as in armReturnIcon(), so an icon that was never set up is neither shown nor
    // hidden.
    if (ReturnYesAutoEvent) {
        qModeTop->setShowQuestionReturnIcon(isShown);
    }
}

} // namespace casebook
