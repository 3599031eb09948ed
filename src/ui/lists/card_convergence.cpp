// The card picker after the decision: the chosen cards rise out of the list, fan out and unite.

#include "ui/lists/sl_card_select_answer.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/questions/battle/battle_resource.h"
#include "frame/clips.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/motion/tween.h"

#include <algorithm>

namespace casebook {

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
