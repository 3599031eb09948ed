/*
 * Opens and closes the list of target cards by moving three things in depth: the plane of the
 * input block, the mask and the menu. `play` chooses between `open` and `close` by
 * `isCardListOpen_`. `open` stores the depths that it changes, and `close` or `destroyed` puts
 * them back, so the stored values count only while the list is open. `offer` supplies the names
 * that the next opening turns into cards.
 */
#include "exploration/search/event_enable_target_card_list.h"

#include "deduction/cards/card_setting.h"
#include "exploration/search/search_time.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"
#include "ui/lists/card_lists.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

SceneObject& blockPlane() {
    return BlockAllIcon::Instance()->object();
}

SceneObject& mask() {
    return Mask::Instance()->object();
}

/// Returns the depth that it had.
float moveToDepth(SceneObject& object, float z) {
    const float before = object.depth();
    object.setDepth(z);
    return before;
}

float moveMenuToDepth(float z) {
    const auto tab = MainSetting::getMenu();
    // It is the tab's parent that moves. Without a tab, `z` itself comes back as the old depth.
    return tab ? moveToDepth(*tab->object().parent(), z) : z;
}

Routine untilMaskRests() {
    co_await until([] { return !Mask::Instance()->isFading(); });
}

} // namespace

void EventEnableTargetCardList::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SECardIconTouchOn", SECardIconTouchOn)("SECardIconTouchOff", SECardIconTouchOff);
}

Routine EventEnableTargetCardList::firstRun() {
    if (!SpotConfig::getCardList()) {
        Debug::LogWarning("CardList NULL!!!!");
    }
    return {};
}

void EventEnableTargetCardList::destroyed() {
    // The block and the mask outlast a spot that is left with the list open.
    if (isCardListOpen_ && BlockAllIcon::isInstance() && Mask::isInstance()) {
        // Puts things back at once, without the tweens and waits of `close`, as the routine that
        // would run them belongs to the spot being left.
        blockPlane().setDepth(prevBlockZ_);
        blockInput(false);
        mask().setDepth(prevMaskZ_);
        Mask::Instance()->show(false);
    }
}

Routine EventEnableTargetCardList::play(Handle<SceneObject>) {
    // Closing is tested first, so an open list can still be closed after the time has run out.
    if (isCardListOpen_) {
        return close();
    }
    // The time-out would begin beneath the open list, where no tap reaches its talk.
    return isSearchTimeUp() ? Routine() : open();
}

Routine EventEnableTargetCardList::open() {
    SECardIconTouchOn.play();
    blockInput(true);
    setupCardList();
    // Set before the first wait, so that `destroyed` also tidies up when the spot is left during
    // the opening tween.
    isCardListOpen_ = true;

    // Must be read before the plane is moved at the end of the tween, or `close` would restore the
    // wrong depth.
    prevBlockZ_ = blockPlane().depth();
    // With the default `FilterBlockZ` of -272 the mask goes to -271.
    prevMaskZ_ = moveToDepth(mask(), SpotConfig::getFilterBlockZ() + 1);
    prevMenuZ_ = moveMenuToDepth(SpotConfig::getFilterMenuZ());
    Mask::apply(MaskParam::eSettingType::On);
    co_await run(playCardProd("scrolllist_target_card_in"));
    // Until now the plane has covered the list too.
    blockPlane().setDepth(SpotConfig::getFilterBlockZ());
    co_await untilMaskRests();
}

Routine EventEnableTargetCardList::close() {
    SECardIconTouchOff.play();
    // The plane returns to its old depth before the tween, so it covers the list again while that
    // moves out.
    blockPlane().setDepth(prevBlockZ_);
    Mask::apply(MaskParam::eSettingType::Off);
    co_await run(playCardProd("scrolllist_target_card_out"));
    if (const auto list = SpotConfig::getCardList()) {
        list->clear();
    }
    isCardListOpen_ = false;

    // Menu and mask keep their depths until the fade is over, and input stays blocked as long.
    co_await untilMaskRests();
    moveMenuToDepth(prevMenuZ_);
    mask().setDepth(prevMaskZ_);
    blockInput(false);
}

void EventEnableTargetCardList::offer(const std::vector<std::string>& names) {
    // An empty offer leaves the former names in place and only takes the button out.
    if (!names.empty()) {
        setCardNames(names);
    }
    setAppear(!names.empty());
    playAppearProd(isAppear());
}

void EventEnableTargetCardList::setupCardList() const {
    const auto list = SpotConfig::getCardList();
    if (!list) {
        return;
    }
    // Emptied first, so that a repeated set-up does not add cards twice.
    list->clear();
    for (const std::string& cardName : cardNames_) {
        if (const auto card = MainSetting::getCard(cardName)) {
            list->addItem(card->object());
        }
    }
    // Counts the items added, not the names: of two names with one card found, the list does not
    // scroll.
    list->setTouchScroll(list->getCount() > 1);
}

void EventEnableTargetCardList::playAppearProd(bool isAppear) {
    platform::playNamedTween(object(), isAppear ? "filter_card_in" : "filter_card_out");
}

Routine EventEnableTargetCardList::waitAppearProd() {
    co_await platform::untilTweensEnd(object());
}

Routine EventEnableTargetCardList::playCardProd(std::string eventName) {
    if (const auto list = SpotConfig::getCardList()) {
        platform::playNamedTween(list->object(), eventName);
        co_await platform::untilTweensEnd(list->object());
    }
}

} // namespace casebook
