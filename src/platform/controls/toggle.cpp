/*
 * Switches a control between named states, each with its own look. Taps and changes by name both
 * end in `setState(int)`, which checks the index, puts the look on and calls the handlers.
 */
#include "platform/controls/toggle.h"

#include "platform/base/report.h"
#include "platform/scenes/fields.h"

#include <algorithm>

namespace platform {

void ToggleState::describe(Fields& fields) {
    fields("Name", Name);
    Look::describe(fields);
}

void Toggle::describe(Fields& fields) {
    Control::describe(fields);
    fields("States", States)("State", state_);
}

void Toggle::afterReading() {
    if (!has(state_)) {
        throw ContentError(format("the toggle \"{}\" has no state {}", name(), state_));
    }
    Control::afterReading();
}

void Toggle::created() {
    Control::created();
    dresser_.putOn(current(), object());
}

void Toggle::setState(int index) {
    if (!has(index)) {
        return report(Severity::Error, "The toggle \"{}\" has no state {}", name(), index);
    }
    state_ = index;
    // Comes before the handlers, so that they find the new state already shown. They are called
    // even if the state is the same as before.
    dresser_.putOn(current(), object());
    callHandlers();
}

void Toggle::setState(std::string_view stateName) {
    // Of two states with the same name, the first is taken.
    const auto found = std::ranges::find(States, stateName, &ToggleState::Name);
    if (found == States.end()) {
        return report(Severity::Error, "The toggle \"{}\" has no state \"{}\"", name(), stateName);
    }
    setState(static_cast<int>(found - States.begin()));
}

void Toggle::tapped() {
    // Goes back to the first after the last: with three states, 2 leads to 0.
    setState(has(state_ + 1) ? state_ + 1 : 0);
}

} // namespace platform
