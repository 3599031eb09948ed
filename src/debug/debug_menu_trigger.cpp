/*
 * Answers the factory's question each time it is sent, with true or false, from the Menu key and a
 * two-tap gesture that is remembered between frames.
 */
#include "debug/debug_menu_trigger.h"

#include "debug/debug_menu_factory.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

namespace casebook {

using platform::Input;

void DebugMenuTrigger::receive(std::string_view operation) {
    if (operation == DebugMenuFactory::triggerQuestion) {
        OnCommandTrigger();
    }
}

void DebugMenuTrigger::OnCommandTrigger() {
    DebugMenuFactory::Instance()->SetTrigger(isTriggerAndroid() || isTriggerCommon());
}

bool DebugMenuTrigger::isTriggerAndroid() {
    return Input::keyWentDown(platform::Key::Menu);
}

bool DebugMenuTrigger::isTriggerCommon() {
    if (!Input::pointerWentUp()) {
        return false;
    }
    updateRect();
    // A tap in the second corner counts only straight after one in the first; a tap elsewhere
    // starts the gesture over.
    const bool completes = isRected_ && endRect.contains(Input::pointerPosition());
    isRected_ = !completes && biginRect.contains(Input::pointerPosition());
    return completes;
}

// On a 960x640 screen the areas start at (0, 540) and (860, 540).
void DebugMenuTrigger::updateRect() {
    constexpr float corner = 100;
    const Vec2 screen = platform::Screen::size();
    setRect(biginRect, 0, screen.y - corner, corner, screen.y);
    setRect(endRect, screen.x - corner, screen.y - corner, screen.x, screen.y);
}

} // namespace casebook
