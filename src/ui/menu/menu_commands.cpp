/*
 * Commands that drive the tab menu: one leaves for another main state when its icon is tapped, one
 * opens or closes the menu, one brings the tab in or out. Each looks the menu up when it is played
 * and gives up with a warning if there is none. The icon works out its target state from its own
 * name at creation, and its play() hands over to the base class once the fade has ended.
 */
#include "ui/menu/menu_commands.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

/// How many characters of an icon's name stand before the state's word, and how many after it.
constexpr size_t affixLength = 5;

Handle<EventMenuTabButton> requireMenu() {
    const auto menu = MainSetting::getMenu();
    if (!menu) {
        Debug::LogWarning("Menu NULL");
    }
    return menu;
}

bool hasStateATab(eMainState state) {
    return state == eMainState::Question || state == eMainState::Spot;
}

} // namespace

void EventMenuIconButton::afterReading() {
    // Ten characters would leave an empty state word, and fewer would make the unsigned
    // subtraction in created() wrap round.
    if (name().size() <= 2 * affixLength) {
        throw ContentError(format("the menu icon \"{}\" must be named like \"menu_spot_icon\"", name()));
    }
}

void EventMenuIconButton::created() {
    // Cuts five characters off each end: "menu_spot_icon" has 14, so the 4 from index 5, "spot",
    // remain and give "main_spot".
    NextState = "main_" + name().substr(affixLength, name().size() - 2 * affixLength);
    // The icon sounds when it is tapped, so the state change must not.
    SE.isPlaySE = false;
    SE.SeType = eSE::SE_001_LDicede;
}

Routine EventMenuIconButton::play(Handle<SceneObject> target) {
    InputBlock block;
    // A copy is switched on, so SE itself stays silent for the state change.
    SESetting tapSound = SE;
    tapSound.isPlaySE = true;
    tapSound.play();
    const auto menu = requireMenu();
    if (!menu) {
        co_return;
    }
    Fade::recolor(FadeColor);
    // Not awaited, so the screen fades while the menu closes; the wait on Fade::isUpdate() covers
    // what is left of the fade.
    start(Fade::startFadeOut());
    co_await run(menu->playMenuOpenAnime(false, false));
    co_await until([] { return !Fade::isUpdate(); });
    // Released by hand, so that the base routine does not run under this block.
    block.release();
    co_await run(MainStateChange::play(target));
}

void EventMenuChangeOpen::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsOpen", IsOpen)("IsPlaySE", IsPlaySE);
}

Routine EventMenuChangeOpen::play(Handle<SceneObject>) {
    if (const auto menu = requireMenu()) {
        co_await run(menu->playMenuOpenAnime(IsOpen, IsPlaySE));
    }
}

void EventMenuChangeShow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsShow", IsShow)("IsWaitAnime", IsWaitAnime);
}

Routine EventMenuChangeShow::play(Handle<SceneObject>) {
    const auto menu = requireMenu();
    // Hiding goes through in any state; only showing depends on the state.
    if (!menu || (IsShow && !hasStateATab(MainStateMng::getState()))) {
        co_return;
    }
    menu->playMenuInAnime(IsShow);
    if (IsWaitAnime) {
        co_await menu->waitPlayMenuInAnime();
    }
}

} // namespace casebook
