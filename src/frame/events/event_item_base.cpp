/*
 * Holds the shared fields of event commands, the search for the commands on an object, and the
 * defaults for objects that need preparation.
 */
#include "frame/events/event_item_base.h"

namespace casebook {

void EventItemBase::describe(Fields& fields) {
    fields("WaitTime", WaitTime)("AfterWaitTime", AfterWaitTime)("IsOutPutConsole", IsOutPutConsole);
}

std::vector<Handle<EventItemBase>> EventItemBase::commandsOn(const SceneObject& object) {
    auto commands = object.getAll<EventItemBase>();
    std::erase_if(commands, [](const Handle<EventItemBase>& command) { return command->isHelper_; });
    return commands;
}

Routine MainObjBase::play(Handle<SceneObject>) {
    co_return;
}

Routine MainObjBase::onStart() {
    // Does not call `letgo`, so a class that calls `pleaseWait` has to override this.
    co_await nextFrame();
}

} // namespace casebook
