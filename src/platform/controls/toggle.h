#pragma once

#include "platform/controls/control.h"
#include "platform/controls/look.h"

namespace platform {

struct ToggleState : Look {
    std::string Name;

    void describe(Fields& fields);
};

/// Steps to its next state at each tap, and from the last back to the first. Setting a state calls the handlers as a
/// tap does, also when the toggle is in that state already.
class Toggle final : public Control {
public:
    std::vector<ToggleState> States{{{}, "Off"}, {{.Tint = {1, 0.85f, 0.45f}}, "On"}};

    void describe(Fields& fields) override;
    void afterReading() override;

    int state() const { return state_; }
    const std::string& stateName() const { return current().Name; }
    /// A state that the toggle does not have is reported, and changes nothing.
    void setState(int index);
    void setState(std::string_view stateName);

    Color tint() const override { return dresser_.tint(); }

private:
    void created() override;
    void tapped() override;

    bool has(int index) const { return index >= 0 && index < std::ssize(States); }
    const ToggleState& current() const { return States[static_cast<size_t>(state_)]; }

    int state_ = 0;
    Dresser dresser_;
};

} // namespace platform
