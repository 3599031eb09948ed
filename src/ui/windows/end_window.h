#pragma once

#include "frame/service.h"
#include "ui/windows/yes_no_window.h"

namespace casebook {

/// The quit window, which the back key opens and closes. Game time stands still while it is open. Its parts are below
/// its child "window". While saving fails, its question says that the latest progress would be lost.
class EndWindow final : public Service<EndWindow, YesNoWindow> {
public:
    /// An active input block in front of this depth shuts out the back key, and closes the window.
    static constexpr float backKeyDepth = -275;

    bool isEndWindowOpen() const { return windowObj && windowObj->isActive(); }
    /// Game time stands still while it is open. It holds time rather than setting the scale, so that a pause beneath
    /// stays paused, and a pause that ends beneath lets the game go on once the window closes.
    void setActive(bool isOpen);

    void endWindowButtons(platform::Control& control);

private:
    void afterReading() override;
    Routine firstRun() override;
    void everyFrame() override;
    void askWhatHolds();

    Handle<SceneObject> windowObj;
    int question_ = 0;
};

} // namespace casebook
