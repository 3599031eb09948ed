/*
 * Finds which control lies under the pointer and carries one press through to a tap or a drag.
 * `route()` runs the steps in a fixed order: drop a lost press, begin a new one, follow it, end it
 * on release, and then update which control shows the pointer. All steps share `press_`, which is
 * empty between presses.
 */
#include "platform/controls/pointer_router.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/lens.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/world/box_collider.h"
#include "platform/world/contain_faults.h"
#include "platform/world/roster.h"

namespace platform {
namespace {

std::optional<PointerHit> hitThrough(Camera& camera, Vec2 pixel) {
    const Ray ray = camera.screenToRay(pixel);
    const Lens lens = camera.lens();
    std::optional<PointerHit> nearest;
    for (const BoxCollider* collider : Roster<BoxCollider>::members()) {
        SceneObject& object = collider->object();
        const auto distance = camera.sees(object, lens) ? collider->distanceAlong(ray) : std::nullopt;
        // At equal distance the collider met first stays.
        if (!distance || (nearest && *distance >= nearest->distance)) {
            continue;
        }
        // A control that is not present at the point, such as an item outside its list's window,
        // lets the ray through. A collider without a control counts as a hit and hides what is
        // behind it.
        if (const auto control = object.get<Control>(); !control || control->isPresentAt(ray.pointAt(*distance))) {
            nearest = PointerHit{object, camera, *distance};
        }
    }
    return nearest;
}

/// The control that was hit, if it takes input.
Handle<Control> controlOf(const std::optional<PointerHit>& hit) {
    const auto control = hit ? hit->object->get<Control>() : nullptr;
    // A control that refuses input gives none here, yet it still covers the controls behind it.
    return control && control->acceptsInput() ? control : nullptr;
}

} // namespace

std::optional<PointerHit> hitAt(Vec2 pixel) {
    if (Gui::covers(pixel)) {
        return std::nullopt;
    }
    const auto cameras = Camera::all();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (const auto hit = hitThrough(**camera, pixel)) {
            return hit;
        }
    }
    return std::nullopt;
}

Vec3 PointerRouter::Press::pointAt(Vec2 at) const {
    return hit.camera->screenToRay(at).pointAt(hit.distance);
}

void PointerRouter::route() {
    if (press_ && isPressLost()) {
        endPress(false);
    }
    if (Input::pointerWentDown()) {
        beginPress();
    }
    if (press_) {
        followPress();
    }
    if (press_ && Input::pointerWentUp()) {
        endPress(true);
    }
    showPointer();
}

void PointerRouter::beginPress() {
    const Vec2 pixel = Input::pointerPosition();
    const auto hit = hitAt(pixel);
    if (const auto control = controlOf(hit); control && Input::touchCount() == 1) {
        press_ = Press{control, *hit, pixel, Input::touches().front().finger};
    }
}

bool PointerRouter::isPressLost() const {
    // With no pointer held, the press lasts only through the frame of the release, so that
    // `route()` can still end it with a tap.
    const bool hasFinger =
        Input::isPointerHeld() ? Input::touches().front().finger == press_->finger : Input::pointerWentUp();
    return !hasFinger || Input::pointerWentDown() || !press_->hit.camera || !press_->control ||
           !press_->control->acceptsInput();
}

void PointerRouter::followPress() {
    const Vec2 pixel = Input::pointerPosition();
    if (!press_->isDrag && !Input::isWithinDragThreshold(press_->pixel, pixel)) {
        // Without a taker the press stays a possible tap, and the question is asked again in the
        // next frame.
        if (const auto taker = press_->control->dragTaker()) {
            press_->control = taker;
            press_->isDrag = true;
            // The drag starts at the pressed pixel, not the present one: pressed at 100 and
            // noticed at 112, the taker gets 100 here and 112 just below, so no movement is lost.
            taker->dragBegan(press_->pointAt(press_->pixel));
        }
    }
    if (press_->isDrag) {
        containFaults(*press_->control, [&] { press_->control->dragged(press_->pointAt(pixel)); });
    }
}

void PointerRouter::endPress(bool mayTap) {
    // Emptied before the control is called, so that code run by the tap or the end of the drag
    // finds no press under way.
    const Press press = *std::exchange(press_, std::nullopt);
    if (!press.control) {
        return;
    }
    if (press.isDrag) {
        return press.control->dragEnded();
    }
    // Whatever has come to cover the control since the press takes the tap away from it.
    if (mayTap && Input::isWithinDragThreshold(press.pixel, Input::pointerPosition()) &&
        controlOf(hitAt(press.pixel)) == press.control) {
        containFaults(*press.control, [&] { press.control->tapped(); });
    }
}

void PointerRouter::showPointer() {
    const Vec2 pixel = Input::pointerPosition();
    Handle<Control> control;
    if (press_ && Input::isWithinDragThreshold(press_->pixel, pixel)) {
        control = press_->control;
    } else if (Input::isPointerHovering()) {
        control = controlOf(hitAt(pixel));
    }
    const auto mark = press_ ? Control::Pointer::Down : Control::Pointer::Over;
    // Controls hear only of changes. Going from Over to Down on the same control sends Away first,
    // then Down.
    if (control == marked_ && mark == mark_) {
        return;
    }
    if (marked_) {
        marked_->pointerChanged(Control::Pointer::Away);
    }
    marked_ = control;
    mark_ = mark;
    if (marked_) {
        marked_->pointerChanged(mark);
    }
}

} // namespace platform
