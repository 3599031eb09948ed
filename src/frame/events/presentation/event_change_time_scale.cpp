/*
 * Writes Scale to the shared frame clock and finishes in the same step, without waiting a frame.
 */
#include "frame/events/presentation/event_change_time_scale.h"

namespace casebook {

void EventChangeTimeScale::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Scale", Scale);
}

Routine EventChangeTimeScale::play(Handle<SceneObject>) {
    frameClock().setTimeScale(Scale);
    co_return;
}

} // namespace casebook
