/*
 * Passes a component's switching, routines and removal on to the world and the scheduler, and
 * answers from its own flags together with its object's.
 */
#include "platform/world/component.h"

#include "platform/world/scene_object.h"
#include "platform/world/scheduler.h"
#include "platform/world/world.h"

namespace platform {

const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool isOn) {
    // Setting the value it already has calls no hooks.
    if (std::exchange(isSwitchedOn_, isOn) != isOn) {
        world().callDueHooks(*this);
    }
}

Task Component::start(Routine routine) {
    return scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    scheduler().stopAllOn(*this);
}

void Component::destroy() {
    // The mark is set by the first call, so a second one queues nothing.
    if (!isGone() && !std::exchange(isMarked_, true)) {
        world().destroyAtEndOfFrame(*this);
        stopAllRoutines();
    }
}

bool Component::isDoomed() const {
    return isMarked_ || isLeaving_ || object_->isDoomed();
}

bool Component::isObjectActive() const {
    return object_->isActive() && !isGone();
}

} // namespace platform
