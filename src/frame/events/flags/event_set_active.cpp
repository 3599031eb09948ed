/*
 * Applies a list of on/off switches in order and without waiting, skipping entries that have no
 * target; for an object listed twice, the last entry wins.
 */
#include "frame/events/flags/event_set_active.h"

#include <algorithm>

namespace casebook {

void EventSetActive::Info::describe(Fields& fields) {
    fields("Target", Target)("IsActive", IsActive);
}

void EventSetActive::Info::run() const {
    if (Target) {
        Target->setActive(IsActive);
    }
}

void EventSetActive::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Targets", Targets);
}

Routine EventSetActive::play(Handle<SceneObject>) {
    std::ranges::for_each(Targets, &Info::run);
    co_return;
}

} // namespace casebook
