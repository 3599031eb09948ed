#pragma once

#include "ui/lists/slider_base.h"

namespace casebook {

/// The zoom slider: at 0 the camera stands at its point, at 1 as far in as that point allows.
class EventZoomCamera final : public SliderBase {
public:
    Routine onStart() override;
    Routine play(Handle<platform::Control> control) override;
    using SliderBase::play;

    /// Puts the knob back to 0, and leaves the camera where it is.
    void setup() { setValueQuietly(0); }

    /// Starts the slider on its way in or out.
    void playAppearProd(bool isAppear);
    Routine waitAppearProd();

private:
    void created() override { pleaseWait(); }
};

} // namespace casebook
