#include "deduction/board/node_commands.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "ui/menu/event_menu_tab_button.h"
#include "ui/windows/select_window.h"

namespace casebook {

void EventNodeSelectBase::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Event", Event)("SE", SE);
}

Routine EventNodeSelectBase::play(Handle<SceneObject> target) {
    enableMenuTab(false);
    SE.play();
    co_await runCommand(target, Event);
}

void EventQuestionSetSelectWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("YesEvents", YesEvents)("NoEvents", NoEvents);
}

Routine EventQuestionSetSelectWindow::firstRun() {
    while (!SelectWindow::isInstance()) {
        Debug::LogWarning("SelectWindow Instance NULL");
        co_await nextFrame();
    }
}

Routine EventQuestionSetSelectWindow::play(Handle<SceneObject>) {
    const auto window = SelectWindow::Instance();
    window->setMessage(MessageID);
    window->setEvent(YesEvents, NoEvents);
    co_await nextFrame();
}

} // namespace casebook
