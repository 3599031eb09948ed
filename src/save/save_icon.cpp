/*
 * Shows the icon's object for `ShowingTime` and then hides it, one showing at a time. A request
 * passes from `showSaveIcon` through `show`, which filters by game state, to `showForce`, which
 * starts the routine only after setup.
 */
#include "save/save_icon.h"

#include "frame/events/event_player.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/save_data_mediator.h"

namespace casebook {

void SaveIcon::describe(Fields& fields) {
    fields("ShowingTime", ShowingTime);
}

Routine SaveIcon::firstRun() {
    co_await until([] { return EventPlayer::isInstance() && SaveDataMediator::isInstance(); });
    object().setActiveWithChildren(false);
    isSetuped_ = true;
}

void SaveIcon::show() {
    if (MainStateMng::getState() != eMainState::Prolougue && !MainStateMng::isSearchCriminalMode()) {
        showForce();
    }
}

void SaveIcon::showForce() {
    if (!isShow_ && isSetuped_ && SaveDataMediator::Instance()->isEndSetup()) {
        run(show_());
    }
}

Routine SaveIcon::show_() {
    // Raised before the wait, so that `showForce` drops a request that comes meanwhile: with 0.5,
    // one at 0.3 does not lengthen the showing.
    isShow_ = true;
    object().setActiveWithChildren(true);
    co_await waitSeconds(ShowingTime);
    object().setActiveWithChildren(false);
    isShow_ = false;
}

void showSaveIcon() {
    if (const auto icon = SaveIcon::Instance()) {
        icon->show();
    }
}

} // namespace casebook
