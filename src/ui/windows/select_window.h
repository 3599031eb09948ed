#pragma once

#include "frame/service.h"
#include "ui/windows/yes_no_window.h"

namespace casebook {

/// The game's yes/no window. Commands load it and show it: see "select_window_commands.h".
class SelectWindow final : public Service<SelectWindow, YesNoWindow> {
public:
    /// False too while there is no window.
    static bool isShown() { return isInstance() && Instance()->object().isActive(); }
    /// For whoever has moved the input block, since a talk may run on under the pause menu. A window that is shown
    /// keeps the block behind its buttons, and will return it to the new place.
    static void retakeBlock();

    /// Showing it shows the belt too.
    void setActive(bool isActive);

private:
    void afterReading() override;
    Routine firstRun() override;
};

} // namespace casebook
