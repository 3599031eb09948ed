/*
 * Holds a routine until the player taps, or until the talks go on by themselves. Each round waits
 * for a press, then for its release, and then judges the pair; a rejected tap starts a new round.
 * A shared count tells the rest of the game that such a wait is open.
 */
#include "frame/events/event_wait_touch.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/event_player.h"
#include "frame/events/title/event_title_button.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/graphics/camera.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/world/box_collider.h"
#include "ui/windows/select_window.h"

namespace casebook {
namespace {

using platform::Input;

// This is a count and not a flag, because waits can overlap and the first to end must not hide the
// others.
struct TapWaits {
    int count = 0;
};

/// Whether talks go on without the player.
bool isUnattended() {
    return TalkSetting::isAutoSend() || TalkSetting::isTalkCut();
}

Handle<platform::Camera> overlayCamera() {
    const auto object = findObject("OrthoCamera");
    const auto camera = object ? object->get<platform::Camera>() : nullptr;
    if (object && !camera) {
        Debug::LogWarning("Not compornent Camera Class !!! Object is [OrthoCamera]");
    }
    return camera;
}

bool isOnTitleIcon(Vec2 point) {
    const auto camera = overlayCamera();
    const auto icon = MainSetting::getTitleIcon();
    // Without the camera or the icon no ray is cast, and no point counts as being on the icon.
    const auto hit = camera && icon ? platform::castRay(camera->screenToRay(point)) : std::nullopt;
    return hit && hit->object.get() == &icon->object();
}

} // namespace

void EventWaitTouch::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("TouchSE", TouchSE)("bIgnoreTap", bIgnoreTap);
}

bool EventWaitTouch::isAnyWaiting() {
    return perRun<TapWaits>().count > 0;
}

Counted EventWaitTouch::waiting() {
    return Counted(perRun<TapWaits>().count);
}

Routine EventWaitTouch::play(Handle<SceneObject>) {
    const Counted wait = waiting();
    // The frame between rounds keeps a rejected release from being judged again at once.
    for (;; co_await nextFrame()) {
        co_await until([] { return platform::Gui::pointerWentDownOutside() || isUnattended(); });
        const Vec2 pressed = Input::pointerPosition();

        // The window closes with the release that answers it, so what counts is the last frame before.
        bool wasForWindow = false;
        while (!Input::pointerWentUp() && !isUnattended()) {
            wasForWindow = SelectWindow::isShown();
            co_await nextFrame();
        }
        // Cut talks end the wait without a sound. Auto-send goes on to the tap test instead; if it
        // was already on, both positions are read in the same frame, so the distance hardly
        // matters.
        if (TalkSetting::isTalkCut()) {
            co_return;
        }
        if (!wasForWindow && countsAsTap(pressed, Input::pointerPosition())) {
            TouchSE.play();
            co_return;
        }
    }
}

bool EventWaitTouch::countsAsTap(Vec2 pressed, Vec2 released) const {
    // bIgnoreTap lifts only the drag limit; the icon, the window and the return to the title still
    // reject the tap.
    const bool isTap = bIgnoreTap || Input::isWithinDragThreshold(pressed, released);
    return isTap && !isOnTitleIcon(released) && !SelectWindow::isShown() && !isReturningToTitle();
}

} // namespace casebook
