#pragma once

#include "frame/service.h"
#include "ui/windows/yes_no_window.h"

namespace casebook {

/// The game's yes/no window. Commands load it and show it: see "select_window_commands.h".
class SelectWindow final : public Service<SelectWindow, YesNoWindow> {
public:
    /// False too while there is no window.
    static bool isShown() { return isInstance() && Instance()->object().isActive(); }

    /// Showing it shows the belt too.
    void setActive(bool isActive);

private:
    Routine firstRun() override;
};

} // namespace casebook
