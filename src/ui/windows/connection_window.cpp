/*
 * Hides the waiting notice at its first run; the command then shows or hides it and lets one frame
 * pass.
 */
#include "ui/windows/connection_window.h"

namespace casebook {

Routine ConnectionWindow::firstRun() {
    setShow(false);
    return {};
}

void EventConnectionWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Show", Show);
}

Routine EventConnectionWindow::play(Handle<SceneObject>) {
    ConnectionWindow::Instance()->setShow(Show);
    co_await nextFrame();
}

} // namespace casebook
