/*
 * Sets up the shared yes/no window and switches it on and off. Set-up waits for the messages and
 * the event player, finds the parts, resets the delegate and hides the window.
 */
#include "ui/windows/select_window.h"

#include "dialogue/messages/message_resource.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"

namespace casebook {

void SelectWindow::afterReading() {
    checkParts(object());
}

Routine SelectWindow::firstRun() {
    co_await until([] { return MessageResource::isInstance() && EventPlayer::isInstance(); });
    findParts(object());
    resetDelegate();
    setActive(false);
}

void SelectWindow::retakeBlock() {
    if (isShown()) {
        Instance()->takeBlock();
    }
}

void SelectWindow::setActive(bool isActive) {
    // A repeated call is logged but still carried out.
    if (object().isActive() == isActive) {
        Debug::LogWarning("Already setActive Flg : {}", isActive);
    }
    object().setActiveWithChildren(isActive);
}

} // namespace casebook
