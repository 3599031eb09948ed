#pragma once

#include "platform/desktop/drawing/image.h"
#include "support/process.h"

namespace casebook::test {

/// An X server of its own, of 960 x 640 pixels. Places count from the top left.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// What a program needs in its environment to open its window here.
    const std::string& variable() const { return variable_; }
    platform::Pixel at(int x, int y) const;

    /// A tap with the mouse, which then rests in the top left corner.
    void click(int x, int y) const;
    /// Runs an xdotool command on the game's window.
    void tellWindow(Words command) const;
    /// Asks the game's window to close, as a window manager's close button does.
    void closeWindow() const;

private:
    ScratchFolder folder_;
    Process server_;
    std::string variable_;
};

} // namespace casebook::test
