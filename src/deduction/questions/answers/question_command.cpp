/*
 * Gives a question the stage and takes it back: it fetches the shared services, counts the answer,
 * moves the talkers and the title icon, and plays the talk of the outcome. The other methods use
 * handles that setUp fills in, so it has to finish first. One talk command and one talker command
 * serve all outcomes and moves, and are set anew before each run.
 */
#include "deduction/questions/answers/question_command.h"

#include "deduction/questions/battle/battle_resource.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/commands/talker_commands.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "frame/events/title/event_title_button.h"
#include "frame/scenes/case/main_setting.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

// Empty while the icon does not slide with each talk, which turns the slide and the wait for it
// into no-ops.
Handle<EventTitleButton> movingTitleIcon() {
    return EventTitleButton::slidesWithEachTalk() ? MainSetting::getTitleIcon() : nullptr;
}

bool areServicesThere() {
    return TalkResources::isInstance() && TalkSetting::isInstance() && QuestionModeTop::instance() &&
           MessageResource::isInstance() && currentMystery();
}

} // namespace

void QuestionCommand::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("TalkerAutoSlideIn", TalkerAutoSlideIn)("IsLastAttack", IsLastAttack);
}

Routine QuestionCommand::setUp() {
    // The helpers are made on the first play and used again on later ones, while the services are
    // fetched each time.
    if (!talkEvent) {
        talkEvent = addHelper<CallTalkEvent>(object());
        talkEvent->AutoAttachMysteryID = false;
        talkEvent->SetStartMask = talkEvent->SetEndMask = MaskParam::eSettingType::Through;
        escapEvent = addHelper<EventEscapeTalker>(object());
    }
    co_await until(areServicesThere);
    talkerResources = TalkResources::Instance();
    qModeTop = QuestionModeTop::instance();
    mysteryData_ = currentMystery();
}

// Starting from zero, two correct answers and then a wrong one leave 3 answers, 2 correct ones and
// a streak of 0.
void QuestionCommand::countAnswer(bool isCorrect) const {
    mysteryData_->addAnswerNum(1);
    if (isCorrect) {
        mysteryData_->addCollectNum(1);
        mysteryData_->addCurrentChainCollectNum(1);
    } else {
        mysteryData_->setCurrentChainCollectNum(0);
    }
}

Routine QuestionCommand::playLastAttackCutIn() {
    if (IsLastAttack) {
        co_await runCommand(object(), BattleResource::getEvent(BattleResource::eEventType::PelkaCutIn));
    }
}

Routine QuestionCommand::moveTalkers(bool isAside) {
    escapEvent->Escape = isAside;
    co_await runCommand(object(), escapEvent);
}

void QuestionCommand::slideTitleIcon(bool isSlideIn) {
    if (const auto icon = movingTitleIcon()) {
        icon->slide(isSlideIn);
    }
}

Routine QuestionCommand::untilTitleIconRests() {
    if (const auto icon = movingTitleIcon()) {
        co_await icon->waitEndAnime();
    }
}

// The wait for the icon is started but not awaited, so the caller goes on while the icon still
// slides.
void QuestionCommand::handBackToTalk() const {
    slideTitleIcon(true);
    run(untilTitleIconRests());
    talkerResources->setupBlockPos();
}

// Writes into the talk command that playOutcomeTalk runs, so it has to be called before that.
void QuestionCommand::prepareOutcome(const SelectAnswerEventParam& outcome) const {
    outcome.applyEvent(*talkEvent);
}

Routine QuestionCommand::playOutcomeTalk() {
    co_await runCommand(object(), talkEvent);
}

} // namespace casebook
