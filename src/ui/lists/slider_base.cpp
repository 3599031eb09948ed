/*
 * Links the slider on its own object to `play`: a change reaches `callEvent`, which starts the
 * answer if the object is active. `slider()` dereferences without a check and relies on the one in
 * `afterReading`.
 */
#include "ui/lists/slider_base.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/world/box_collider.h"

namespace casebook {

void SliderBase::afterReading() {
    if (!object().get<platform::Slider>()) {
        throw ContentError(format("the slider \"{}\" needs a Slider", name()));
    }
}

void SliderBase::setupDelegate() {
    slider().setHandler({this, &SliderBase::callEvent});
}

void SliderBase::resetDelegate() {
    slider().setHandler({});
}

void SliderBase::setValueQuietly(float value) {
    // Detached, so that the new value starts no answer. The handler is attached afterwards even if
    // it was not before.
    resetDelegate();
    slider().setValue(value);
    setupDelegate();
}

void SliderBase::setActiveCollider(bool isActive) {
    for (const auto& collider : object().getAllInTree<platform::BoxCollider>(Include::Inactive)) {
        collider->setEnabled(isActive);
    }
}

void SliderBase::callEvent(platform::Control& control) {
    if (object().isActive()) {
        run(respond(control));
    } else {
        Debug::LogWarning("{} : deactive!!! ", name());
    }
}

} // namespace casebook
