/*
 * Runs the commands behind a tap on a node: one kind passes its target on to a further command,
 * the other prepares the shared yes/no window.
 */
#include "deduction/board/node_commands.h"

#include "frame/events/event_player.h"
#include "frame/log/until_found.h"
#include "ui/menu/event_menu_tab_button.h"
#include "ui/windows/select_window.h"

namespace casebook {

void EventNodeSelectBase::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Event", Event)("SE", SE);
}

Routine EventNodeSelectBase::play(Handle<SceneObject> target) {
    // Nothing in this class enables the tab menu again.
    enableMenuTab(false);
    SE.play();
    co_await runCommand(target, Event);
}

void EventQuestionSetSelectWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("YesEvents", YesEvents)("NoEvents", NoEvents);
}

// play() uses the window without a check, so it has to exist first.
Routine EventQuestionSetSelectWindow::firstRun() {
    co_await untilFound(&SelectWindow::isInstance, "SelectWindow Instance NULL");
}

Routine EventQuestionSetSelectWindow::play(Handle<SceneObject>) {
    const auto window = SelectWindow::Instance();
    window->setMessage(MessageID);
    window->setEvent(YesEvents, NoEvents);
    co_await nextFrame();
}

} // namespace casebook
