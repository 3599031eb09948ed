/*
 * Waits for a tap in two stages, a press on the input-block plane and then the release of the
 * pointer. The caller learns the outcome from `isTouch`, which `play` clears at its start and sets
 * on the release.
 */
#include "dialogue/messages/event_send_message.h"

#include "debug/hooks.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/graphics/camera.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/world/box_collider.h"
#include "ui/windows/select_window.h"

namespace casebook {

using platform::Input;

void EventSendMessage::describe(Fields& fields) {
    EventWaitTouch::describe(fields);
    fields("SE", SE);
}

Routine EventSendMessage::play(Handle<SceneObject>) {
    const Counted wait = waiting();
    // A request to end an earlier wait would otherwise end this one too.
    bForceDestroy = false;
    bTouch = false;
    co_await until([this] { return bForceDestroy || isPressedToSend(); });
    if (bForceDestroy) {
        co_return;
    }
    co_await nextFrame();
    co_await until([this] { return Input::pointerWentUp() || bForceDestroy; });
    // If the release and the request to end fall in one frame, the tap counts.
    if (Input::pointerWentUp()) {
        SE.play();
        bTouch = true;
        co_await nextFrame();
    }
}

bool EventSendMessage::isPressedToSend() const {
    if (!platform::Gui::pointerWentDownOutside() || SelectWindow::isShown() || isReturningToTitle() ||
        debug::isEditingTalkerParts()) {
        return false;
    }
    const auto hit = platform::castRay(cam_->screenToRay(Input::pointerPosition()));
    return hit && hit->object == BlockAllIcon::Instance()->object();
}

} // namespace casebook
