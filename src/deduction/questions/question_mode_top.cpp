/*
 * Passes the calls of question commands on to the widgets of question mode, so that commands need
 * to know this one object only. The first instance created in a run registers itself and finds its
 * widgets, and instance gives it to everyone. Plain methods act at once or start something and
 * return; those that return a Routine are for awaiting. Most of the state, such as choices,
 * decisions and the reset flag, stays in the widgets, and the getters ask them for it each time.
 */
#include "deduction/questions/question_mode_top.h"

#include "deduction/cards/card_log.h"
#include "deduction/questions/battle/big_arrow.h"
#include "deduction/questions/battle/question_attack_stock.h"
#include "deduction/questions/widgets/decide_button.h"
#include "deduction/questions/widgets/question_chain_reset.h"
#include "deduction/questions/widgets/question_mode_return.h"
#include "deduction/questions/widgets/question_window.h"
#include "deduction/questions/widgets/select_answer_ward.h"
#include "frame/events/event_player.h"
#include "ui/lists/sl_card_select_answer.h"

namespace casebook {
namespace {

struct Registered {
    Handle<QuestionModeTop> facade;
};

/// Unlike an awaited task, it loses no frame over a routine that ends at once.
Routine onRunner(Routine routine) {
    // The task is kept in the condition so that it can be asked whether it still runs before it is
    // awaited.
    if (const Task task = run(std::move(routine)); task.isRunning()) {
        co_await task;
    }
}

/// Leaves a widget that is set as it is.
template <class Widget>
void findBelow(const SceneObject& top, Handle<Widget>& widget) {
    if (!widget) {
        // Inactive widgets count too, since many of them are hidden while no question is open.
        widget = top.getInTree<Widget>(Include::Inactive);
    }
}

} // namespace

Handle<QuestionModeTop> QuestionModeTop::instance() {
    return perRun<Registered>().facade;
}

void QuestionModeTop::describe(Fields& fields) {
    // Only these two are read from the content. The other widgets, and these if left empty, are
    // found in the tree.
    fields("stock", stock)("BArrow", BArrow);
}

void QuestionModeTop::created() {
    // A later instance is neither registered nor initialised, so its widgets are not looked up.
    // Calls should go through instance.
    if (!instance()) {
        perRun<Registered>().facade = this;
        init();
    }
}

void QuestionModeTop::init() {
    // Takes widgets of different types in one call and looks for each by its own type, from left
    // to right.
    const auto find = [this](auto&... widgets) { (findBelow(object(), widgets), ...); };
    find(collectShowing, modeShowing, selectAnswerWord, decideButton, cardLog, cardSelectAnswer);
    find(questionModeReturn, questionWindow, chainReset, BArrow, stock);
    // One button serves both the word panel and the card picker, which receive it in their setup.
    // It stays hidden until then.
    decideButton->object().setActiveWithChildren(false);
    // Comes after the search, which is what fills in the picker.
    cardSelectAnswer->init();
}

// The question window

void QuestionModeTop::showQuestionWindow(int msg_id, int current_num, int denominator) {
    questionWindow->showQuestionWindow(msg_id, current_num, denominator);
}

void QuestionModeTop::hiddenQuestionWindow() {
    questionWindow->hiddenQuestionWindow();
}

Routine QuestionModeTop::waitQuestionWindowAnime() {
    // The caller goes on in the same frame if the window has nothing left to play.
    return onRunner(questionWindow->waitQuestionWindowAnime());
}

void QuestionModeTop::updateQuestionSelectNumber(int current_num) {
    questionWindow->updateQuestionSelectNumber(current_num);
}

// The word panel

void QuestionModeTop::startSelectAnswerWord(TalkParam::eSelectAnswerWord word_num, std::span<const int> msg_array) {
    // Setup comes before the texts, which then go to the words by position: three ids fill the
    // indices 0, 1 and 2. The number of ids is not compared with word_num here, so the caller has
    // to make them match.
    selectAnswerWord->setup(word_num, decideButton);
    for (int index = 0; const int id : msg_array) {
        selectAnswerWord->updateMessage(index++, id);
    }
}

void QuestionModeTop::setUserSelectNum(int user_select_num) {
    selectAnswerWord->setUserSelectNum(user_select_num);
    // Refreshed after the new number is in, so that the button follows it without waiting for the
    // next choice.
    selectAnswerWord->updateDecideButton();
}

Routine QuestionModeTop::endSelectAnswerWord() {
    return onRunner(selectAnswerWord->endSetup());
}

void QuestionModeTop::setWardDecideButton(bool isActive) {
    selectAnswerWord->setWardDecideButton(isActive);
}

int QuestionModeTop::getUserChoiceNum() const {
    return selectAnswerWord->getUserChoiceNum();
}

bool QuestionModeTop::isDecideSelectAnswer() const {
    return selectAnswerWord->isDecideButton();
}

WordMarks QuestionModeTop::getSelectAnswerWordResult() const {
    return selectAnswerWord->getResult();
}

std::optional<Message> QuestionModeTop::getSelectAnswerWordMessageInfo() const {
    return selectAnswerWord->getMessageInfo();
}

void QuestionModeTop::setShowSelectAnswerWord(const WordMarks& shows) {
    // The button goes first, so the player cannot decide again while the panel shows only the
    // marked words.
    selectAnswerWord->hiddenDecideButton();
    selectAnswerWord->setShowSelectAnswerWord(shows);
}

Routine QuestionModeTop::bunchSelectAnswerWord() {
    return onRunner(selectAnswerWord->bunch());
}

void QuestionModeTop::finishSelectAnswerWord() {
    selectAnswerWord->hidden();
}

// A chain passes true when the player leaves the question, after it has cleared the cards.
Routine QuestionModeTop::QuestionAnswerWordEndHidden(bool clear) {
    return onRunner(selectAnswerWord->endHidden(clear));
}

// This time and the next are settings of the word panel itself, so they are tuned there.
float QuestionModeTop::getWaitDecideTime() const {
    return selectAnswerWord->WaitDecideTime;
}

float QuestionModeTop::getShowCorrectTime() const {
    return selectAnswerWord->ShowCorrectTime;
}

// The card picker

void QuestionModeTop::addSelectCards(CardSelection selectCards) {
    cardSelectAnswer->addSelectCards(std::move(selectCards));
}

void QuestionModeTop::setCardUserSelectNum(int user_select_num) {
    cardSelectAnswer->setUserSelectNum(user_select_num);
}

void QuestionModeTop::startCardSelectAnswer(std::vector<eCardType> typeFilters, CardNames nameFilters,
                                            bool isOwningOnly) {
    // The picker borrows the same decide button as the word panel. The filters are moved into it,
    // and the caller's arguments are used up.
    cardSelectAnswer->setup(decideButton, {std::move(typeFilters), std::move(nameFilters), isOwningOnly});
}

bool QuestionModeTop::isShowingCardSelectList() const {
    return cardSelectAnswer->isShowing();
}

bool QuestionModeTop::isDecideCardSelectAnswer() const {
    return cardSelectAnswer->isDecideButton();
}

CardNames QuestionModeTop::getCardSelectList() const {
    return cardSelectAnswer->getTopSelectCards();
}

// Gives all the sets of cards, where getCardSelectList gives the top one. A chain is judged by
// this list together with the results of its steps.
std::vector<CardNames> QuestionModeTop::getAllCardSelectList() const {
    return cardSelectAnswer->getSelectCards();
}

void QuestionModeTop::hiddenCardDecideButton() {
    cardSelectAnswer->hiddenDecideButton();
}

// Only starts the animation. A caller that needs its end awaits waitCardListAppearAnime.
void QuestionModeTop::playCardListAppearAnime(bool isAppear) {
    cardSelectAnswer->playAppearAnime(isAppear);
}

Routine QuestionModeTop::waitCardListAppearAnime(bool isAppear, bool isHidden) {
    return onRunner(cardSelectAnswer->waitAppearAnime(isAppear, isHidden));
}

Routine QuestionModeTop::prodCardConvergence() {
    return onRunner(cardSelectAnswer->prodCardConvergence());
}

Routine QuestionModeTop::prodCardCleanup(bool isAttack) {
    return onRunner(cardSelectAnswer->prodCardCleanup(isAttack));
}

Handle<SceneObject> QuestionModeTop::getTopProdCard() const {
    return cardSelectAnswer->getTopProdCard();
}

void QuestionModeTop::destroyCloneCard() {
    cardSelectAnswer->destroyCloneCard();
}

void QuestionModeTop::finishCardSelectAnswer(const CardSelection& selectCards) {
    cardSelectAnswer->hidden(selectCards);
}

// A chain calls this when the player leaves, when the chain starts over, and when an outcome
// clears the choices.
void QuestionModeTop::clearSelectCards() {
    cardSelectAnswer->clearSelectCard();
}

// The card log

void QuestionModeTop::startCardLog() {
    // Started and not awaited, like the two calls after it. The state of the log is read through
    // the isShowing methods.
    start(cardLog->startLog());
}

void QuestionModeTop::playGetCardAnim() {
    start(cardLog->startGetAnim());
}

void QuestionModeTop::hiddenCardLog(bool isHiddenSL) {
    // Goes through run, where the two calls before it use start.
    run(cardLog->startHiddenLog(isHiddenSL));
}

void QuestionModeTop::setCardAbled(bool active) {
    cardLog->setCardControllState(active);
}

bool QuestionModeTop::isShowingCardLog() const {
    return cardLog->isShowing();
}

bool QuestionModeTop::isShowingSLCardLog() const {
    return cardLog->isSLShowing();
}

bool QuestionModeTop::isCardLogShowScrollList() const {
    return cardLog->isShowScrollList();
}

// Banners and titles

Routine QuestionModeTop::playCollectAnime(bool show, CollectShowing::eCollectType type) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // type that is not handled.
    switch (type) {
        using enum CollectShowing::eCollectType;
        case Collect: return onRunner(collectShowing->playShowCorrectAnime(show));
        case Incollect: return onRunner(collectShowing->playShowIncorrectAnime(show));
        case PerfectCorrect: return onRunner(collectShowing->playShowVCorrectAnime(show));
    }
    // Reached only by a value outside the enum; awaiting the empty routine then has no animation
    // to wait for.
    return {};
}

Routine QuestionModeTop::playQuestionMode(QuestionModeShowing::eAnimType type) {
    switch (type) {
        using enum QuestionModeShowing::eAnimType;
        case Start: return onRunner(modeShowing->startQuestionMode());
        case End: return onRunner(modeShowing->endQuestionMode());
    }
    // As with the banners, a value outside the enum gives an empty routine.
    return {};
}

// The return icon

void QuestionModeTop::setupQuestionReturn() {
    questionModeReturn->setupQuestionReturn();
}

void QuestionModeTop::setQuestionYesEvent(const EventList& events) {
    questionModeReturn->setQuestionYesEvent(events);
}

void QuestionModeTop::setShowQuestionReturnIcon(bool show) {
    questionModeReturn->setShowQuestionReturnIcon(show);
}

Routine QuestionModeTop::waitQuestionReturnIconAnime() {
    // Lets a caller wait for the icon after showing or hiding it, as setShowQuestionReturnIcon
    // itself does not wait.
    return onRunner(questionModeReturn->waitQuestionReturnIconAnime());
}

void QuestionModeTop::setStateQuestionReturnIcon(platform::ControlState state) {
    questionModeReturn->setStateQuestionReturnIcon(state);
}

// The big arrow and the attack stock

void QuestionModeTop::readySetBigArrow(const Message& word) {
    // Puts the word on the arrow and draws it. After that it is either shot or, as a step of a
    // chain, parked in the stock.
    BArrow->standby(word);
}

// The arrow is a parameter, so that one taken from the stock can be shot. isPlayingBigArrow and
// cleanupBigArrow look at BArrow all the same, so they tell nothing about a different arrow.
void QuestionModeTop::shootBigArrowOne(Handle<BigArrow> arrow, Handle<EventSelectAnswerBase> event_base, bool success,
                                       TalkParam::eHeartType heart, int add_figure_state, bool isPelkaDamageEvent,
                                       bool isCriminalDamageEvent, bool isPlaySE) {
    arrow->shoot(std::move(event_base), success, heart, add_figure_state, isPelkaDamageEvent, isCriminalDamageEvent,
                 isPlaySE);
}

bool QuestionModeTop::isPlayingBigArrow() const {
    return BArrow->isPlayingArrow();
}

void QuestionModeTop::cleanupBigArrow() {
    // Hides the arrow but does not take it out of the stock; resetStockAttackObjAll does that.
    BArrow->cleanup();
}

void QuestionModeTop::setStockBigArrow() {
    // Moves the arrow's object below a slot of the stock. BArrow still refers to it there, so it
    // can be asked and cleaned up as before.
    stock->setStock(BArrow->object());
}

void QuestionModeTop::setStockCard(const Handle<SceneObject>& card) {
    stock->setStock(card);
}

// Index 0 is the attack stocked first. The result is empty for an index out of range, and for a
// slot that is free or was stocked without an object.
Handle<SceneObject> QuestionModeTop::getStockObj(int idx) const {
    return stock->getStock(idx);
}

void QuestionModeTop::resetStockAttackObjAll() {
    // Destroys the copies of cards, so a card handle from getStockObj must not be used after this.
    stock->resetStocks();
}

void QuestionModeTop::stockResetChainInAnimation() {
    stock->resetChainInAnimation();
}

void QuestionModeTop::stockResetChainOutAnimation() {
    stock->resetChainOutAnimation();
}

bool QuestionModeTop::isEndAnimationStock() const {
    // Covers the tween in and the tween out alike, since it asks only whether the stock is moving.
    return stock->isEndAnimation();
}

// The chain-reset icon

void QuestionModeTop::startShowChainResetIcon() {
    chainReset->startSlideIn();
}

void QuestionModeTop::startHiddenChainResetIcon() {
    chainReset->startSlideOut();
}

bool QuestionModeTop::isEndAnimationChainResetIcon() const {
    // Both slides return at once, so this is how a caller learns that the icon has come to rest.
    return chainReset->isEndAnimation();
}

void QuestionModeTop::setResetChain(bool reset) {
    // A chain passes false when it starts over, before it asks its first step again.
    chainReset->setReset(reset);
}

// Read by a chain after each step but the first, to decide whether to go on or to begin anew.
bool QuestionModeTop::isResetChain() const {
    return chainReset->isReset();
}

void QuestionModeTop::setStateResetChain(platform::ControlState state) {
    chainReset->setStateButton(state);
}

} // namespace casebook
