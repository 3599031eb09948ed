#include "ui/lists/sl_card_select_answer.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/questions/battle/battle_resource.h"
#include "deduction/questions/widgets/decide_button.h"
#include "frame/clips.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/motion/tween.h"

#include <algorithm>

namespace casebook {
namespace {

template <class Value>
bool contains(const std::vector<Value>& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

void drop(CardNames& selection) {
    for (const std::string& name : std::exchange(selection, {})) {
        const auto card = MainSetting::getCard(name);
        card->showSelected(false);
        card->putAway();
    }
}

} // namespace

std::vector<Handle<CardSetting>> CardFilter::offeredCards() const {
    std::vector<Handle<CardSetting>> offered;
    const auto offer = [&](const Handle<CardSetting>& card) {
        if (card && (card->isOwning() || !isOwningOnly) && !contains(offered, card)) {
            offered.push_back(card);
        }
    };
    for (const auto& card : MainSetting::getCards()) {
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
            dummyCards.push_back(child->get<platform::ListItem>());
            child->setActiveWithChildren(false);
        }
    }
}

// Coming and going

void SLCardSelectAnswer::addSelectCards(CardSelection selectCards) {
    std::erase(selectCardsList_, selectCards);
    selectCardsList_.push_back(std::move(selectCards));
}

void SLCardSelectAnswer::setUserSelectNum(int num) {
    if (num == 0) {
        Debug::LogWarning("UserSelectNum : 0 !!!!!!!");
    }
    userSelectNum_ = num;
}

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

Routine SLCardSelectAnswer::waitAppearAnime(bool isAppear, bool isHidden) {
    co_await untilClipEnds(object());
    if (isAppear) {
        updateDecideButton();
    } else if (isHidden) {
        empty();
        object().setActiveWithChildren(false);
    }
}

void SLCardSelectAnswer::fill() {
    object().setActiveWithChildren(true);
    empty();
    for (const auto& card : filter_.offeredCards()) {
        card->initForm();
        addItem(card->object());
    }
    scrollToItem(0, 0);
    for (const std::string& name : getTopSelectCards()) {
        MainSetting::getCard(name)->setSelected(true);
    }
}

/// Takes the placeholders back, and sends the cards home.
void SLCardSelectAnswer::empty() {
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
    empty();
    object().setActiveWithChildren(false);
    if (std::erase(selectCardsList_, selectCards) > 0) {
        drop(*selectCards);
    }
    hiddenDecideButton();
}

// Choosing

Routine SLCardSelectAnswer::play(Handle<platform::Control>) {
    if (const auto card = pickedObject(); card && !selectCardsList_.empty()) {
        toggle(card->name(), *selectCardsList_.back());
        updateDecideButton();
    }
    return {};
}

void SLCardSelectAnswer::toggle(const std::string& name, CardNames& selection) const {
    if (std::erase(selection, name) > 0) {
        MainSetting::getCard(name)->showSelected(false);
        SEClickCardOff.play();
        return;
    }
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
        decideButton->setCtrlState(std::ssize(getTopSelectCards()) == userSelectNum_);
    }
}

bool SLCardSelectAnswer::isDecideButton() const {
    return decideButton && decideButton->isDecide();
}

void SLCardSelectAnswer::hiddenDecideButton() {
    if (const auto button = std::exchange(decideButton, {})) {
        button->leave();
    }
}

CardNames SLCardSelectAnswer::getTopSelectCards() const {
    return selectCardsList_.empty() ? CardNames() : *selectCardsList_.back();
}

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

// The convergence

Routine SLCardSelectAnswer::prodCardConvergence() {
    hiddenDecideButton();
    prodCards.clear();
    for (const std::string& name : getTopSelectCards()) {
        lift(*MainSetting::getCard(name));
    }
    if (prodCards.empty()) {
        co_return;
    }
    co_await replaceTopCardWithCopy();
    playAppearAnime(false);
    SECardUp.play();
    gatherCards(CardPosOffset, CardMoveTime);
    co_await waitAppearAnime(false, false);
    co_await untilCardsStop();
}

/// Takes the card out of the list, and leaves it and the others where they stand.
void SLCardSelectAnswer::lift(CardSetting& card) {
    const int index = searchItem(card.object());
    if (index < 0) {
        return;
    }
    getItem(index)->reveal();
    if (prodCards.size() < dummyCards.size()) {
        insertItem(dummyCards[prodCards.size()], index + 1, false);
    }
    removeItem(index, false, false);
    ForceUpdate();
    card.object().setActiveWithChildren(true);
    prodCards.emplace_back(card);
}

Routine SLCardSelectAnswer::replaceTopCardWithCopy() {
    const auto top = prodCards.front();
    // It may have been scrolled off the screen, and so have no texts.
    CardResource::addCardObjects(*top);
    top->setCardText();
    top->addSelectIcon();
    const auto copy = prodCards.front() = CardResource::copyCard(*top);
    top->showSelected(false);
    top->putAway();
    CardResource::removeAll(*top);
    co_await copy->onStart();
    copy->setSelected(true);
    copy->updateClip();
}

/// Moves the cards to `CardMovePos`, each a step from the one before it, and the first in front.
void SLCardSelectAnswer::gatherCards(Vec2 step, float seconds) const {
    for (size_t index = 0; index < prodCards.size(); ++index) {
        SceneObject& card = prodCards[index]->object();
        const float z = CardPosZ + CardPosZInterval * float(prodCards.size() - 1 - index);
        card.setDepth(z);
        platform::tweenPosition(card, {CardMovePos + step * float(index), z}, seconds);
    }
}

Routine SLCardSelectAnswer::untilCardsStop() {
    const auto isMoving = [](const auto& card) { return card && platform::isTweening(card->object()); };
    do {
        co_await nextFrame();
    } while (std::ranges::any_of(prodCards, isMoving));
}

Routine SLCardSelectAnswer::prodCardCleanup(bool isAttack) {
    if (isAttack && prodCards.size() > 1) {
        co_await uniteCards();
    } else {
        putCardsAway(isAttack);
    }
}

Routine SLCardSelectAnswer::uniteCards() {
    co_await waitSeconds(WaitCardCenterMoveTime);
    SECardUnion.play();
    gatherCards(Vec2(0), CardCenterMoveTime);
    co_await untilCardsStop();

    const Handle<SceneObject> flash = BattleResource::getAnimation(BattleResource::eAnimeType::Flash)->object();
    flash->setActiveWithChildren(true);
    playClip(flash, "ef_flash");
    co_await waitSeconds(WaitCardEraceTime);
    putCardsAway(true);
    co_await untilClipEnds(flash);
    flash->setActiveWithChildren(false);
}

void SLCardSelectAnswer::putCardsAway(bool keepsCopy) const {
    for (const auto& card : prodCards) {
        if (card != prodCards.front()) {
            card->putAway();
        } else {
            // The copy has no place off the screen to go back to.
            card->object().setActive(keepsCopy);
        }
    }
}

Handle<SceneObject> SLCardSelectAnswer::getTopProdCard() const {
    return prodCards.empty() || !prodCards.front() ? nullptr : Handle<SceneObject>(prodCards.front()->object());
}

void SLCardSelectAnswer::destroyCloneCard() {
    if (const auto copy = getTopProdCard()) {
        copy->destroy();
    }
    prodCards.clear();
}

} // namespace casebook
