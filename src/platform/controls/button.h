#pragma once

#include "platform/controls/control.h"
#include "platform/controls/look.h"

namespace platform {

enum class ControlState { Normal, Over, Active, Disabled };

/// Calls its handlers when it is tapped.
///
/// Its state and its switch (`setEnabled`) are separate: it takes taps only when it is switched on and not in the
/// disabled state, but only the state shows.
class Button : public Control {
public:
    Look Normal;
    Look Over{.Tint = {0.92f, 0.92f, 0.92f}};
    Look Active{.Tint = {0.76f, 0.76f, 0.76f}};
    Look Disabled{.Tint = {0.5f, 0.5f, 0.5f}};

    void describe(Fields& fields) override;

    /// The state that was set. A button in the normal state is over under the mouse, and active while it is pressed.
    ControlState state() const;
    /// Calls no handler.
    void setState(ControlState state);
    /// The normal state or the disabled one.
    void setAvailable(bool isAvailable) { setState(isAvailable ? ControlState::Normal : ControlState::Disabled); }

    Color tint() const override { return dresser_.tint(); }
    bool acceptsInput() const override;

protected:
    void created() override;
    void tapped() override { callHandlers(); }

private:
    void pointerChanged(Pointer pointer) override;
    const Look& look() const;

    ControlState state_ = ControlState::Normal;
    Pointer pointer_ = Pointer::Away;
    Dresser dresser_;
};

} // namespace platform
