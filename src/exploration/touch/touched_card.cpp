/*
 * Flies a copy of a card out of its marker and back, and keeps it in one `Copy` record that all
 * the static methods share. `bringOutCopy` starts the record and `removeCardProd` marks it as sent
 * back. The copy is still alive after that flight, so `discardCopy` has to follow to destroy it.
 */
#include "exploration/touch/touched_card.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/sound/se_setting.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/tween.h"

namespace casebook {
namespace {

using platform::Ease;

constexpr float flightSeconds = 0.5f;
// Only width and height go to zero; the depth keeps its scale.
constexpr Vec3 shrunk{0, 0, 1};
const SESetting CardOutSE{true, eSE::SE_016_};

struct Copy {
    Handle<CardSetting> selectCard_;
    Vec3 removePos_{0};
    bool isRemove_ = false;
};

Copy& current() {
    return perRun<Copy>();
}

Routine fly(Handle<SceneObject> card, Vec3 moveTo, Vec3 scaleTo, Ease ease) {
    // Both tweens start together and last equally long, so the one wait below covers them.
    platform::tweenScale(card, scaleTo, flightSeconds, ease);
    platform::tweenPosition(card, moveTo, flightSeconds, ease);
    co_await platform::untilTweensEnd(card);
}

void showShrunkAt(CardSetting& card, Vec3 position) {
    card.object().setActiveWithChildren(true);
    for (const auto& renderer : card.object().getAllInTree<platform::Renderer>(Include::Inactive)) {
        renderer->setEnabled(true);
    }
    card.object().setPosition(position);
    // It borrows its texts at full size, so that they shrink and grow with it.
    card.updateClip();
    card.object().setLocalScale(shrunk);
}

} // namespace

Handle<CardSetting> TouchedCard::getSelectCard() {
    return current().selectCard_;
}

bool TouchedCard::isRemoveCard() {
    return current().isRemove_;
}

Routine TouchedCard::bringOutCopy(Handle<CardSetting> card, Vec3 from) {
    const Handle<CardSetting> copy = CardResource::copyCard(*card);
    // Only an object that has been active is created.
    copy->object().setActive(true);
    copy->object().setActiveWithChildren(false);
    // Run by hand and awaited, so that the copy is prepared before it is shown.
    co_await run(copy->onStart());

    // Replaces the whole record, which also puts `isRemove_` back to false after the previous
    // card.
    current() = {.selectCard_ = copy, .removePos_ = from};
    showShrunkAt(*copy, from);
    co_await run(cardProd(copy->object(), SpotConfig::getCardPos(), Vec3(1)));
}

Routine TouchedCard::cardProd(Handle<SceneObject> card, Vec3 moveTo, Vec3 scaleTo) {
    return fly(std::move(card), moveTo, scaleTo, Ease::InCubic);
}

Routine TouchedCard::removeCardProd() {
    if (const auto copy = getSelectCard()) {
        // Set before the flight, so `isRemoveCard` is already true while the copy is on its way.
        current().isRemove_ = true;
        CardOutSE.play();
        co_await fly(copy->object(), current().removePos_, shrunk, Ease::OutExpo);
    }
}

void TouchedCard::discardCopy() {
    // Empties the handle before destroying, so a second call, such as the one from `destroyed`,
    // does nothing.
    if (const auto copy = std::exchange(current().selectCard_, nullptr)) {
        copy->object().destroy();
    }
}

Routine EventRemoveSelectCard::play(Handle<SceneObject>) {
    // Lives in the routine's frame, so input stays blocked until the flight has ended.
    const InputBlock block;
    if (MainStateMng::getState() == eMainState::Spot) {
        co_await run(TouchedCard::removeCardProd());
    }
}

} // namespace casebook
