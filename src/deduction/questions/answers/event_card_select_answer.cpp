// The card question, from the choice to the outcome. The throw is in card_attack.cpp.

#include "deduction/questions/answers/event_card_select_answer.h"

#include "deduction/cards/card_setting.h"
#include "deduction/questions/battle/battle_resource.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"

namespace casebook {
namespace {

// The selection holds names alone, while patterns may ask for types, so each name is looked up. It
// must be a card that MainSetting knows, as the result is used unchecked.
std::vector<PickedCard> withTypes(const CardNames& names) {
    std::vector<PickedCard> cards;
    for (const std::string& name : names) {
        cards.push_back({name, MainSetting::getCard(name)->getCardType()});
    }
    return cards;
}

} // namespace

void EventCardSelectAnswer::describe(Fields& fields) {
    EventSelectAnswerBase::describe(fields);
    fields("CardTypeFilters", CardTypeFilters)("CardNameFilters", CardNameFilters)("IsOwningOnly", IsOwningOnly);
    fields("SelectEvents", SelectEvents)("NoHitEventCode", NoHitEventCode);
    fields("MissCardFly", MissCardFly)("MissCardRefute", MissCardRefute)("MissDamageSE", MissDamageSE);
    fields("SAttackSE", SAttackSE)("LAttackSE", LAttackSE)("CardSetSE", CardSetSE);
}

// Choosing

void EventCardSelectAnswer::offerChoices() {
    // SelectCards is shared with qModeTop: nothing in this class adds a name to it, yet
    // getChoiceNum() and answer() read the player's picks from it.
    qModeTop->addSelectCards(SelectCards);
    qModeTop->setCardUserSelectNum(UserSelectNum);
    qModeTop->startCardSelectAnswer(CardTypeFilters, CardNameFilters, IsOwningOnly);
}

int EventCardSelectAnswer::getChoiceNum() const {
    return static_cast<int>(SelectCards->size());
}

bool EventCardSelectAnswer::isDecided() const {
    return qModeTop->isDecideCardSelectAnswer();
}

// Waits for the list to be gone before the choosing is finished and the selection cleared.
Routine EventCardSelectAnswer::withdrawChoices() {
    qModeTop->playCardListAppearAnime(false);
    qModeTop->hiddenCardDecideButton();
    co_await qModeTop->waitCardListAppearAnime(false, false);
    qModeTop->finishCardSelectAnswer(nullptr);
    qModeTop->clearSelectCards();
}

Routine EventCardSelectAnswer::closeAsStep() {
    // Goes through instance() and so does not depend on the member qModeTop. There is nothing to
    // wait for, hence the empty routine.
    QuestionModeTop::instance()->finishCardSelectAnswer(nullptr);
    return {};
}

// Answering

Routine EventCardSelectAnswer::answer() {
    // Judged before the cards are gathered, and accepted before either path starts, since both
    // rely on the flags that accept() sets.
    const Verdict verdict = judgeCards(withTypes(*SelectCards), SelectEvents, NoHitEventCode);
    talkerResources->setSuspendMessage(false);
    accept(verdict);
    if (!IsLastAttack) {
        flagMiss();
    }
    // The verdict is handed over by value because this method is no coroutine: its local is gone
    // as soon as the routine is returned.
    return setCharge ? answerAsStep() : answerAlone(verdict);
}

// Gathers and stocks the card but neither shows a verdict nor throws. The talkers and the talk are
// not handed back either, as the chain goes on.
Routine EventCardSelectAnswer::answerAsStep() {
    co_await cardConvergence(false);
    addCardAnime();
    co_await playCardAttackSet();
    // The selection stays, for the chain judges by it too.
    qModeTop->finishCardSelectAnswer(nullptr);
    co_await untilWidgetsRest();
    talkerResources->setupBlockPos();
    co_await playCallEvent();
}

Routine EventCardSelectAnswer::answerAlone(Verdict verdict) {
    startChangePoseAll(ePoseTiming::Decide);
    co_await cardConvergence(true);
    // An attack outside a battle skips the throw, and cardConvergence() gives it no banner, so it
    // goes straight on to its talk.
    if (IsAttack && MainStateMng::getState() == eMainState::Battle) {
        co_await takeAim();
        if (!BattleResource::isSetup()) {
            Debug::LogWarning("BattleResource Not Setup");
            // Ends the loop in play(); with ClearSelectLog unset the question would otherwise be
            // asked again.
            bReplay_ = false;
            co_return;
        }
        addCardAnime();
        co_await playCardAttackSet();
        co_await playLastAttackCutIn();
        // As the default attack, 0 of 1, it is both first and last, so it sounds and also does the
        // damage.
        co_await playAttackCard(Attack::of(verdict));
    }
    // The selection must be kept when ClearSelectLog is unset, because the question then comes
    // back with it.
    putCardsAway(verdict.outcome.ClearSelectLog);
    co_await untilWidgetsRest();
    co_await bringTalkersBack();
    handBackToTalk();
    co_await playCallEvent();
}

Routine EventCardSelectAnswer::cardConvergence(bool isAnswerCheck) {
    co_await qModeTop->prodCardConvergence();
    // An answer is evaluated here if it gets a banner, or in takeAim() if it is an attack. The
    // test on IsAttack keeps it from being counted twice.
    if (isAnswerCheck && !IsLastAttack && !IsAttack && !IsDisregard) {
        addEvaluationParam();
        co_await showVerdict();
    }
    // A chain throws the cards of all its steps.
    co_await qModeTop->prodCardCleanup(IsAttack || setCharge);
}

// The pause before the card is thrown. A disregarded attack is still thrown but does not enter the
// evaluation.
Routine EventCardSelectAnswer::takeAim() {
    if (!IsDisregard) {
        addEvaluationParam();
    }
    co_await showHeartFace();
    co_await waitSeconds(BattleConfig::getCardWaitTime());
}

void EventCardSelectAnswer::putCardsAway(bool isSelectionDropped) const {
    qModeTop->resetStockAttackObjAll();
    // Passing the selection drops it; passing null finishes the choosing and leaves it alone.
    qModeTop->finishCardSelectAnswer(isSelectionDropped ? SelectCards : nullptr);
    qModeTop->destroyCloneCard();
}

} // namespace casebook
