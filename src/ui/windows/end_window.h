#pragma once

#include "frame/service.h"
#include "ui/windows/yes_no_window.h"

namespace casebook {

/// The quit window, which the back key opens and closes. Game time stands still while it is open. Its parts are below
/// its child "window". While saving fails, its question says that the latest progress would be lost.
class EndWindow final : public Service<EndWindow, YesNoWindow> {
public:
    bool isEndWindowOpen() const { return windowObj && windowObj->isActive(); }
    /// Closing it sets the time scale to 1, whatever that was before.
    void setActive(bool isOpen);

    void endWindowButtons(platform::Control& control);

private:
    Routine firstRun() override;
    void everyFrame() override;
    void askWhatHolds();

    Handle<SceneObject> windowObj;
    int question_ = 0;
};

} // namespace casebook
