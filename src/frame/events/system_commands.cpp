/*
 * Passes a request to quit or to open a page on to the platform, and lets a frame pass afterwards,
 * even for an empty URL.
 */
#include "frame/events/system_commands.h"

#include "platform/base/machine.h"
#include "platform/host.h"

namespace casebook {

Routine EventQuitApplication::play(Handle<SceneObject>) {
    platform::quit();
    co_await nextFrame();
}

void EventOpenURL::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("URL", URL);
}

Routine EventOpenURL::play(Handle<SceneObject>) {
    if (!URL.empty()) {
        platform::openUrl(URL);
    }
    co_await nextFrame();
}

} // namespace casebook
