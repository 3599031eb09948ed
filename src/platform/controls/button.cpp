/*
 * Chooses a button's look from the state that was set and from the pointer, and has the dresser
 * put it on at creation and when either changes. The pointer counts only in the normal state; any
 * other state that was set wins over it.
 */
#include "platform/controls/button.h"

#include "platform/scenes/fields.h"

namespace platform {

void Button::describe(Fields& fields) {
    Control::describe(fields);
    fields("State", state_)("Normal", Normal)("Over", Over)("Active", Active)("Disabled", Disabled);
}

void Button::created() {
    Control::created();
    dresser_.putOn(look(), object());
}

ControlState Button::state() const {
    if (state_ != ControlState::Normal || pointer_ == Pointer::Away) {
        return state_;
    }
    return pointer_ == Pointer::Down ? ControlState::Active : ControlState::Over;
}

void Button::setState(ControlState state) {
    // `exchange` gives the old state, so setting the same one again does not dress the button
    // anew.
    if (std::exchange(state_, state) != state) {
        dresser_.putOn(look(), object());
    }
}

bool Button::acceptsInput() const {
    return Control::acceptsInput() && state_ != ControlState::Disabled;
}

void Button::pointerChanged(Pointer pointer) {
    pointer_ = pointer;
    dresser_.putOn(look(), object());
}

const Look& Button::look() const {
    // The order must be that of `ControlState`, whose value is the index.
    const std::array looks{&Normal, &Over, &Active, &Disabled};
    return *looks[static_cast<size_t>(state())];
}

} // namespace platform
