// The card picker, up to the decision. What the chosen cards do then is in card_convergence.cpp.

#include "ui/lists/sl_card_select_answer.h"

#include "deduction/cards/card_setting.h"
#include "deduction/questions/widgets/decide_button.h"
#include "frame/clips.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/scenes/case/main_setting.h"

#include <algorithm>

namespace casebook {
namespace {

template <class Value>
bool contains(const std::vector<Value>& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

void drop(CardNames& selection) {
    // The names are moved out first, so the selection is already empty while its cards are reset,
    // also for whoever shares it.
    for (const std::string& name : std::exchange(selection, {})) {
        const auto card = MainSetting::getCard(name);
        card->showSelected(false);
        card->putAway();
    }
}

} // namespace

// The order comes from two passes: first the cards of the types, as the case lists them, then the
// named ones in the order of `names`. A card that both passes find is offered once, at its earlier
// place.
std::vector<Handle<CardSetting>> CardFilter::offeredCards() const {
    std::vector<Handle<CardSetting>> offered;
    const auto offer = [&](const Handle<CardSetting>& card) {
        if (card && (card->isOwning() || !isOwningOnly) && !contains(offered, card)) {
            offered.push_back(card);
        }
    };
    for (const auto& card : MainSetting::getCards()) {
        // With both filters empty every card gets through here. With names alone this pass adds
        // none, since no type is in an empty `types`.
        if ((types.empty() && names.empty()) || contains(types, card->getCardType())) {
            offer(card);
        }
    }
    for (const std::string& name : names) {
        offer(MainSetting::getCard(name));
    }
    return offered;
}

void SLCardSelectAnswer::describe(Fields& fields) {
    SLBase::describe(fields);
    fields("SEStart", SEStart)("SEClickCardOn", SEClickCardOn)("SEClickCardOff", SEClickCardOff);
    fields("SECardUp", SECardUp)("SECardUnion", SECardUnion);
    fields("CardMovePos", CardMovePos)("CardPosOffset", CardPosOffset)("CardMoveTime", CardMoveTime);
    fields("CardPosZ", CardPosZ)("CardPosZInterval", CardPosZInterval);
    fields("CardCenterMoveTime", CardCenterMoveTime)("WaitCardCenterMoveTime", WaitCardCenterMoveTime);
    fields("WaitCardEraceTime", WaitCardEraceTime);
}

void SLCardSelectAnswer::created() {
    onAwake();
    for (const auto& child : object().children()) {
        if (isNamedWith(*child, "dummy")) {
            // Remembered by handle, since a placeholder may later hang under another parent, from
            // which `sendCardsHome` takes it back.
            dummyCards.push_back(child->get<platform::ListItem>());
            child->setActiveWithChildren(false);
        }
    }
}

// Coming and going

void SLCardSelectAnswer::addSelectCards(CardSelection selectCards) {
    // Erased before it is pushed, so that a selection is on the stack once at most: adding A to
    // [A, B] gives [B, A].
    std::erase(selectCardsList_, selectCards);
    selectCardsList_.push_back(std::move(selectCards));
}

void SLCardSelectAnswer::setUserSelectNum(int num) {
    if (num == 0) {
        // With 0 every new pick is refused, and an empty selection already counts as complete.
        Debug::LogWarning("UserSelectNum : 0 !!!!!!!");
    }
    userSelectNum_ = num;
}

// The list is filled from the filter and the newest selection, and the button depends on the
// number to pick. So `addSelectCards` and `setUserSelectNum` come before this call, and `filter_`
// is stored before `playAppearAnime`.
void SLCardSelectAnswer::setup(Handle<EventSimpleDecideButton> decide_button, CardFilter filter) {
    SEStart.play();
    decideButton = std::move(decide_button);
    filter_ = std::move(filter);
    playAppearAnime(true);
    decideButton->enter();
    updateDecideButton();
}

void SLCardSelectAnswer::playAppearAnime(bool isAppear) {
    if (isAppear) {
        fill();
    } else if (decideButton) {
        decideButton->setCtrlState(false);
    }
    playClip(object(), isAppear ? "card_down01" : "card_down02");
}

// Follows `playAppearAnime` with the same `isAppear` and waits for the clip started there. The
// cards go home only after the clip out, so they stay in the list while it leaves. With both flags
// false it does nothing but wait.
Routine SLCardSelectAnswer::waitAppearAnime(bool isAppear, bool isHidden) {
    co_await untilClipEnds(object());
    if (isAppear) {
        updateDecideButton();
    } else if (isHidden) {
        sendCardsHome();
        object().setActiveWithChildren(false);
    }
}

void SLCardSelectAnswer::fill() {
    object().setActiveWithChildren(true);
    // Empties the list first, so that a refill does not add to the cards of the last question.
    sendCardsHome();
    const CardNames selection = getTopSelectCards();
    for (const auto& card : filter_.offeredCards()) {
        card->initForm();
        // An earlier step of a chain leaves its cards selected.
        card->setSelected(contains(selection, card->name()));
        addItem(card->object());
    }
    setTouchScroll(getCount() > 1);
    scrollToItem(0, 0);
}

/// Takes the placeholders back, and sends the cards home.
void SLCardSelectAnswer::sendCardsHome() {
    // Collected before `clear`, so that the search does not depend on where the list leaves the
    // items it lets go.
    const auto listed = object().getAllInTree<CardSetting>(Include::Inactive);
    clear();
    for (const auto& card : listed) {
        card->putAway();
    }
    for (const auto& dummy : dummyCards) {
        dummy->object().setParent(object());
        dummy->object().setActiveWithChildren(false);
    }
}

void SLCardSelectAnswer::hidden(const CardSelection& selectCards) {
    sendCardsHome();
    object().setActiveWithChildren(false);
    // Nothing is erased if the selection is not on the stack, and then its names are left alone.
    // So a second call with the same one does no harm to picks made since.
    if (std::erase(selectCardsList_, selectCards) > 0) {
        drop(*selectCards);
    }
    hiddenDecideButton();
}

// Choosing

Routine SLCardSelectAnswer::play(Handle<platform::Control>) {
    // A tap off the centre gives null, and an empty stack has no selection to edit; in both cases
    // nothing changes.
    if (const auto card = pickedObject(); card && !selectCardsList_.empty()) {
        toggle(card->name(), *selectCardsList_.back());
        updateDecideButton();
    }
    return {};
}

// A tap on a picked card takes it back, and one past the limit is refused. With a limit of 2 and
// [A, B], tapping A leaves [B], while tapping C changes nothing.
void SLCardSelectAnswer::toggle(const std::string& name, CardNames& selection) const {
    if (std::erase(selection, name) > 0) {
        MainSetting::getCard(name)->showSelected(false);
        SEClickCardOff.play();
        return;
    }
    // When a single card is asked for, a new pick replaces the old one: [A] becomes [C]. The
    // selection is emptied here so that the limit below lets C through.
    if (userSelectNum_ == 1 && selection.size() == 1) {
        MainSetting::getCard(selection.front())->showSelected(false);
        selection.clear();
    }
    if (std::ssize(selection) >= userSelectNum_) {
        SEClickCardOff.play();
        return;
    }
    SEClickCardOn.play();
    selection.push_back(name);
    MainSetting::getCard(name)->showSelected(true);
}

void SLCardSelectAnswer::updateDecideButton() const {
    if (decideButton) {
        // The count must match exactly: with 2 asked for, one pick leaves the state false.
        decideButton->setCtrlState(std::ssize(getTopSelectCards()) == userSelectNum_);
    }
}

bool SLCardSelectAnswer::isDecideButton() const {
    return decideButton && decideButton->isDecide();
}

void SLCardSelectAnswer::hiddenDecideButton() {
    // The member is emptied before `leave`, so a second call or a later `updateDecideButton` finds
    // no button.
    if (const auto button = std::exchange(decideButton, {})) {
        button->leave();
    }
}

CardNames SLCardSelectAnswer::getTopSelectCards() const {
    return selectCardsList_.empty() ? CardNames() : *selectCardsList_.back();
}

// Returns copies, which later taps and drops do not change.
std::vector<CardNames> SLCardSelectAnswer::getSelectCards() const {
    std::vector<CardNames> selections;
    for (const CardSelection& selection : selectCardsList_) {
        selections.push_back(*selection);
    }
    return selections;
}

void SLCardSelectAnswer::clearSelectCard() {
    for (const CardSelection& selection : std::exchange(selectCardsList_, {})) {
        drop(*selection);
    }
}

} // namespace casebook
