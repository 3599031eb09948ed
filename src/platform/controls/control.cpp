/*
 * Gives a control its extent, its collider and its handlers. `afterReading` and `created` both
 * lead to `assembleOnce`, so the first of them to run does the assembling and the other finds it
 * done. `area` is the common measure, used for the check on reading and for the size of a new
 * collider.
 */
#include "platform/controls/control.h"

#include "platform/graphics/sprite.h"
#include "platform/scenes/fields.h"
#include "platform/world/box_collider.h"

namespace platform {
namespace {

Rect rectAround(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

} // namespace

void Control::describe(Fields& fields) {
    fields("Size", Size)("Touchable", Touchable);
}

void Control::afterReading() {
    // Comes before the assembling, which could otherwise add a collider of no size. A control that
    // is not touchable may go without an extent.
    if (Touchable && area().size() == Vec2(0)) {
        throw ContentError(format("the control \"{}\" needs a Size, a Sprite or a BoxCollider", name()));
    }
    assembleOnce();
}

void Control::created() {
    assembleOnce();
}

void Control::assembleOnce() {
    if (!std::exchange(isAssembled_, true)) {
        assemble();
    }
}

void Control::assemble() {
    addMissingCollider();
}

Handle<BoxCollider> Control::addMissingCollider() {
    // An object's existing collider is left as it is, and the result is empty then too.
    if (!Touchable || object().get<BoxCollider>()) {
        return {};
    }
    const Rect extent = area();
    const auto collider = object().add<BoxCollider>();
    collider->Center = {extent.center(), 0};
    collider->Size = {extent.size(), 0};
    return collider;
}

Rect Control::area() const {
    if (const auto sprite = object().get<Sprite>()) {
        const Rect drawn = sprite->localRect();
        // A given `Size` replaces the sprite's extent but stays centered on what is drawn, which
        // need not be the object's origin.
        return Size ? rectAround(drawn.center(), *Size) : drawn;
    }
    if (Size) {
        return rectAround({0, 0}, *Size);
    }
    const auto collider = object().get<BoxCollider>();
    return collider ? rectAround(collider->Center, collider->Size) : Rect{};
}

void Control::setHandler(ControlHandler handler) {
    handlers_.clear();
    addHandler(std::move(handler));
}

void Control::addHandler(ControlHandler handler) {
    handlers_.push_back(std::move(handler));
}

void Control::removeHandler(const ControlHandler& handler) {
    std::erase_if(handlers_, [&](const ControlHandler& held) { return held.isSameAs(handler); });
}

void Control::callHandlers() {
    // A handler may replace the handlers, itself included.
    for (const ControlHandler& handler : std::vector(handlers_)) {
        // The loop runs over a copy, so a handler that an earlier one has removed is still called
        // this time, and one just added is not.
        handler(*this);
    }
}

} // namespace platform
