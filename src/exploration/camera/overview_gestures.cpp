#include "exploration/camera/overview_gestures.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

#include <cmath>
#include <numbers>

namespace casebook {
namespace {

using platform::Input;
using platform::Screen;

/// How far the camera pans while the fingers cross the whole screen.
constexpr float panPerScreen = 50;

Vec2 screenMiddle() {
    return Screen::size() / 2;
}

/// Degrees anticlockwise, from 0 up to 360, of the direction from that pixel to the middle of the screen.
float bearingOf(Vec2 pixel) {
    const Vec2 toMiddle = screenMiddle() - pixel;
    const float degrees = std::atan2(toMiddle.y, toMiddle.x) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

/// The pan with two fingers.
void swipeToDevice(SceneObject& camera) {
    const auto fingers = Input::touches();
    const Vec2 swipe = (fingers[0].delta + fingers[1].delta) / 2.0f / Vec2(Screen::size());
    // The flatter the view, the more ground a swipe up or down covers.
    const float slant = (90 - camera.angles().x) / 100 + 1;
    const Vec3 step = -panPerScreen * (camera.right() * swipe.x + camera.forward() * swipe.y * slant);
    camera.setPosition(camera.position() + Vec3(step.x, 0, step.z));
}

} // namespace

void RotateParam::describe(Fields& fields) {
    fields("Rate", Rate)("Area", Area);
}

bool OverviewGestures::steer(platform::Camera& camera) {
    if (Input::touchCount() == 2) {
        swipeToDevice(camera.object());
    } else if (Input::touchCount() != 1 || !rotateToDevice(camera)) {
        return false;
    }
    keepWithinReach(camera.object());
    return true;
}

void OverviewGestures::countFingers() {
    prevTouchCount_ = Input::touchCount();
}

bool OverviewGestures::rotateToDevice(platform::Camera& camera) {
    if (prevTouchCount_ != Input::touchCount()) {
        prevAngle_ = bearingOf(Input::touches().front().position);
    }
    const float angle = bearingOf(Input::pointerPosition());
    const float swept = angle - std::exchange(prevAngle_, angle);
    // This drops a stroke through the middle, and the step from 359 degrees to 0.
    if (std::abs(swept) >= Rotate.Area) {
        return false;
    }
    camera.object().rotateAround(groundInView(camera), {0, 1, 0}, swept * Rotate.Rate);
    return true;
}

Vec3 OverviewGestures::groundInView(const platform::Camera& camera) const {
    const platform::Ray gaze = camera.screenToRay(screenMiddle());
    const bool isLevel = std::abs(gaze.direction.y) < 1e-5f;
    return gaze.pointAt(isLevel ? 0 : (CenterPos.y - gaze.origin.y) / gaze.direction.y);
}

void OverviewGestures::keepWithinReach(SceneObject& camera) const {
    const Vec3 middle{CenterPos.x, camera.position().y, CenterPos.z};
    const Vec3 outward = camera.position() - middle;
    if (length(outward) >= DistanceMax) {
        camera.setPosition(middle + platform::normalized(outward) * DistanceMax);
    }
}

} // namespace casebook
