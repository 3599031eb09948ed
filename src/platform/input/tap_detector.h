#pragma once

#include "platform/gui/gui.h"
#include "platform/input/input.h"

#include <optional>

namespace platform {

/// Tells taps from drags for code that watches the pointer itself. It knows only the presses of frames it was asked in.
class TapDetector {
public:
    /// True in the frame in which the pointer goes up within the drag threshold of where it went down.
    bool isTap() {
        if (Input::pointerWentDown()) {
            const Vec2 pointer = Input::pointerPosition();
            pressedAt_ = Gui::covers(pointer) ? std::nullopt : std::optional(pointer);
        }
        const auto pressedAt = Input::pointerWentUp() ? std::exchange(pressedAt_, std::nullopt) : std::nullopt;
        return pressedAt && Input::isWithinDragThreshold(*pressedAt, Input::pointerPosition());
    }

private:
    std::optional<Vec2> pressedAt_;
};

} // namespace platform
