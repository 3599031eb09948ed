#pragma once

#include "platform/controls/slider.h"
#include "ui/lists/control_responder.h"

namespace casebook {

/// Runs `play` whenever the slider on its own object changes, from `setupDelegate` on.
class SliderBase : public ControlResponder {
public:
    void afterReading() override;

    /// From 0 to 1.
    float getValue() const { return slider().value(); }

    void setupDelegate();
    void resetDelegate();
    /// Whether the slider and its knob can be touched.
    void setActiveCollider(bool isActive);

protected:
    platform::Slider& slider() const { return *object().get<platform::Slider>(); }
    /// Moves the knob without running `play`, and leaves the handler attached.
    void setValueQuietly(float value);

private:
    void callEvent(platform::Control& control);
};

} // namespace casebook
