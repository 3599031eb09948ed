/*
 * Wraps the subclass's `play`, so that `isPlaying` holds from the change until that routine ends.
 */
#include "ui/lists/control_responder.h"

#include "frame/events/event_player.h"

namespace casebook {

Routine ControlResponder::respond(Handle<platform::Control> control) {
    isPlaying_ = true;
    co_await run(play(control));
    isPlaying_ = false;
}

} // namespace casebook
