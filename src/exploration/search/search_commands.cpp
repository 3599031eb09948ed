/*
 * Holds commands and a button that depend on the timed search. One command sets the mode, which
 * the question button reads when it is enabled; the reply command asks the timer instead.
 */
#include "exploration/search/search_commands.h"

#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"
#include "platform/controls/button.h"

namespace casebook {

void EventSetSearchCriminalMode::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsEnable", IsEnable);
}

Routine EventSetSearchCriminalMode::play(Handle<SceneObject>) {
    MainStateMng::setSerchCriminalMode(IsEnable);
    co_return;
}

void EventReply::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("AutoEvent", AutoEvent);
}

Routine EventReply::play(Handle<SceneObject>) {
    // Tested once, before the list begins; a list already running is not cut short here when the
    // time ends.
    if (!MainSetting::getTimer()->isFinish()) {
        co_await playListOf(AutoEvent);
    }
}

void EventChangeQuestionScene::enabled() {
    // Checked on enabling, not every frame.
    if (MainStateMng::isSearchCriminalMode()) {
        object().setActiveWithChildren(false);
    }
}

Routine EventChangeQuestionScene::firstRun() {
    bindTaps(*object().get<platform::Button>());
    co_await run(bindMainSetting());
}

} // namespace casebook
