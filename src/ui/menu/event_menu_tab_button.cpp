/*
 * Opens and closes a case's menu, dims the scene behind it and switches the tab's collider between
 * two boxes. A tap runs `play`, which passes the opposite of the present state to
 * `playMenuOpenAnime`. Apart from that, `playMenuInAnime` enables or disables the tab while the
 * menu is closed. The mask is shared with others, so its position is saved on opening and put back
 * on closing or in `destroyed`.
 */
#include "ui/menu/event_menu_tab_button.h"

#include "exploration/search/search_time.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/until_found.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/controls/button.h"
#include "platform/motion/clip_player.h"
#include "platform/world/box_collider.h"

namespace casebook {
namespace {

std::string_view enableClip(bool isEnabled) {
    return isEnabled ? "menu_enable" : "menu_disable";
}

} // namespace

void EventMenuTabButton::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Menu", Menu)("OpenSE", OpenSE)("CloseSE", CloseSE);
    fields("OpenedColCenter", OpenedColCenter)("OpenedColSize", OpenedColSize)("MaskZ", MaskZ);
}

void EventMenuTabButton::afterReading() {
    // `Menu` is tested first because `clips()` dereferences it.
    if (!Menu || !clips() || !object().parent() || !object().get<platform::BoxCollider>()) {
        throw ContentError("a menu tab needs a parent, a BoxCollider, and a Menu with a ClipPlayer");
    }
}

Routine EventMenuTabButton::firstRun() {
    co_await untilFound(&EventPlayer::isInstance, "EventPlayer.Instance Find Miss");
    // Read before the first tap can open the menu, as closing restores these values.
    closedColCenter_ = tabCollider().Center;
    closedColSize_ = tabCollider().Size;
    // The parent's children include this object, so a button on the tab itself is bound here as
    // well.
    for (const auto& sibling : object().parent()->children()) {
        if (const auto button = sibling->get<platform::Button>()) {
            bindTaps(*button);
        }
    }
    isStarted_ = true;
}

void EventMenuTabButton::destroyed() {
    // The mask outlasts a case that is left with its menu open.
    if (isMenuOpen_ && Mask::isInstance()) {
        Mask::Instance()->object().setPosition(prevMaskPos_);
        Mask::Instance()->show(false);
    }
}

Routine EventMenuTabButton::play(Handle<SceneObject>) {
    // The time-out disables the tab, but only after a tap of its own frame, and not at all once that has opened the
    // menu.
    if (isStarted_ && !isPlayMenuInAnime() && !isSearchTimeUp()) {
        co_await playMenuOpenAnime(!isMenuOpen_, true);
    }
}

Routine EventMenuTabButton::playMenuOpenAnime(bool isOpen, bool isPlaySE) {
    // Held until the clip and the mask's fade have ended, so that no tap can reverse the menu
    // halfway.
    const InputBlock block;
    if (isPlaySE) {
        (isOpen ? OpenSE : CloseSE).play();
    }
    // The mask is touched only on a real change. Dimming twice would save the depth already set to
    // `MaskZ` as the old position, and closing would then leave the mask there.
    if (std::exchange(isMenuOpen_, isOpen) != isOpen) {
        dimScene(isOpen);
    }
    clips()->play(isOpen ? "menu_in" : "menu_out");
    tabCollider().Center = isOpen ? OpenedColCenter : closedColCenter_;
    tabCollider().Size = isOpen ? OpenedColSize : closedColSize_;
    co_await until([this] { return !isPlayAnimation() && !Mask::Instance()->isFading(); });
}

void EventMenuTabButton::dimScene(bool isDimmed) {
    SceneObject& mask = Mask::Instance()->object();
    if (isDimmed) {
        prevMaskPos_ = mask.position();
        mask.setDepth(MaskZ);
    } else {
        mask.setPosition(prevMaskPos_);
    }
    Mask::apply(isDimmed ? MaskParam::eSettingType::On : MaskParam::eSettingType::Off);
}

void EventMenuTabButton::playMenuInAnime(bool flg) {
    // While the menu is open the exchange is not reached, so `isMenuActive_` keeps its value and
    // the same call can still take effect after closing. With the menu closed, a repeated flag
    // changes nothing: two calls with true play the clip once.
    if (!isMenuOpen_ && std::exchange(isMenuActive_, flg) != flg) {
        clips()->play(enableClip(flg));
        tabCollider().setEnabled(flg);
    }
}

bool EventMenuTabButton::isPlayMenuInAnime() const {
    // Looks for the two clips by name, so the menu sliding in or out does not count.
    // `isPlayAnimation` comes first, as it also rules out a null `Menu`.
    return isPlayAnimation() && (clips()->isPlaying(enableClip(true)) || clips()->isPlaying(enableClip(false)));
}

Routine EventMenuTabButton::waitPlayMenuInAnime() {
    co_await until([this] { return !isPlayMenuInAnime(); });
}

bool EventMenuTabButton::isPlayAnimation() const {
    return Menu && clips()->isPlaying();
}

Handle<platform::ClipPlayer> EventMenuTabButton::clips() const {
    return Menu->get<platform::ClipPlayer>();
}

platform::BoxCollider& EventMenuTabButton::tabCollider() const {
    return *object().get<platform::BoxCollider>();
}

void enableMenuTab(bool isEnabled) {
    if (const auto menu = MainSetting::getMenu()) {
        menu->playMenuInAnime(isEnabled);
    }
}

bool isTabMenuOpen() {
    const auto menu = MainSetting::getMenu();
    return menu && menu->isMenuOpen();
}

} // namespace casebook
