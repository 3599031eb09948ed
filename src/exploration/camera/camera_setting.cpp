// The controller's set-up, its frame, and what it shows on the overlay. How the camera moves is in camera_moves.cpp.

#include "exploration/camera/camera_setting.h"

#include "exploration/camera/camera_point_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/camera/overview_commands.h"
#include "exploration/markers/line.h"
#include "exploration/markers/marker.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "ui/menu/event_menu_tab_button.h"
#include "ui/windows/end_window.h"

#include <algorithm>

namespace casebook {

void CameraSetting::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("CameraParams", CameraParams)("BirdsEyeViewButton", BirdsEyeViewButton);
    fields("CenterPos", CenterPos)("Rotate", Rotate)("DistanceMax", DistanceMax);
}

void CameraSetting::created() {
    // Answered by the `letgo` in `onStart`.
    pleaseWait();
    camera_ = object().get<platform::Camera>();
}

Routine CameraSetting::onStart() {
    // Covers the early returns as well, so a spot with incomplete camera points is not kept
    // waiting.
    const Finally ready([this] { letgo(); });
    if (!isCameraParam()) {
        co_return;
    }
    if (!BirdsEyeViewButton) {
        Debug::LogWarning("BirdsEyeViewButton NULL!!!!");
        co_return;
    }
    co_await until(&SpotConfig::isFinishSetup);
    for (int i = 0; i < std::ssize(CameraParams); ++i) {
        // Until this has run a point's index is -1, and `getCameraParam` refuses it.
        CameraParams[i].init(BirdsEyeViewButton, i);
    }
    // The buttons' marks depend on the markers, which set themselves up meanwhile.
    co_await nextFrame();
    co_await waitSeconds(MarkerBase::FadeTime);
    // Started on its own rather than awaited, so `letgo` does not wait for the controls to come to
    // rest.
    start(updateProd());
}

// Puts the spot into its opening state: overview, at the button's pose, with no earlier pose
// recorded. It needs the same data as `onStart` and does nothing without it.
void CameraSetting::headSetup() {
    if (!isCameraParam() || !BirdsEyeViewButton) {
        return;
    }
    isBirdsEyeView_ = true;
    object().setPosition(BirdsEyeViewButton->Position);
    object().setAngles(BirdsEyeViewButton->Rotation);
    start(updateProd());
    prevBirdEyeParam_.init();
}

Routine CameraSetting::updateProd() {
    co_await run(setupBirdsEyeView());
}

Routine CameraSetting::setupBirdsEyeView() {
    // Both calls hang on the one flag, with opposite sense: the points' buttons belong to the
    // overview, the slider and overview button to a camera point. Whoever changes the flag has to
    // run this, or do the same steps, to bring the screen into line.
    setActiveButton(isBirdsEyeView_);
    playPointControls(!isBirdsEyeView_);
    co_await untilPointControlsRest();
}

void CameraSetting::everyFrame() {
    if (!isFinishSetup()) {
        return;
    }
    // Runs on each way out below, the early return included, and so after `steer` has had its
    // turn.
    const Finally counted([this] { countFingers(); });
    if (takesGestures()) {
        isCameraMoved_ = steer(*camera_);
        // While gestures are taken, a frame without one or two fingers leaves the buttons and the
        // recorded pose alone. While they are not, as under an open menu, the frame goes on to the
        // test below.
        if (const int fingers = platform::Input::touchCount(); fingers < 1 || fingers > 2) {
            return;
        }
    }
    // A production moves the camera itself, and following it would overwrite the pose that the
    // player left.
    if (isBirdsEyeView_ && !isCameraProd_) {
        followOverview();
    }
}

bool CameraSetting::takesGestures() const {
    // The end window need not exist, hence the test before its instance is asked.
    const bool isQuitting = EndWindow::isInstance() && EndWindow::Instance()->isEndWindowOpen();
    const bool isInterrupted = BlockAllIcon::Instance()->isBlocked() || isQuitting || isTabMenuOpen();
    return isEnable_ && isBirdsEyeView_ && camera_ && !isInterrupted;
}

void CameraSetting::followOverview() {
    for (const CameraParam& point : CameraParams) {
        setChangeCameraBtnForm(point);
    }
    // Recorded anew on each followed frame, so once the overview is left the last pose there
    // remains.
    prevBirdEyeParam_ = {object().position(), object().angles()};
}

bool CameraSetting::isCameraParam() const {
    if (CameraParams.empty()) {
        Debug::LogWarning("CameraParams NULL !!!! ");
        return false;
    }
    // One point without a button rejects the whole list, which lets loops such as the one in
    // `setActiveButton` use `Button` untested.
    const auto bare = std::ranges::find_if(CameraParams, [](const CameraParam& point) { return !point.Button; });
    if (bare != CameraParams.end()) {
        Debug::LogWarning("CameraParams[ {} ] Button NULL !!!! ", bare - CameraParams.begin());
        return false;
    }
    return true;
}

bool CameraSetting::isCameraParamIdxOver(int idx) const {
    const bool isInRange = idx >= 0 && idx < std::ssize(CameraParams);
    if (!isInRange) {
        Debug::LogWarning("setCameraParam idx Over : {}", idx);
    }
    return isInRange;
}

bool CameraSetting::isCameraSetup() const {
    if (!camera_) {
        Debug::LogWarning("MainCamera NotSetup!!!");
    }
    return bool(camera_);
}

const CameraParam* CameraSetting::getCameraParam(int idx) const {
    // The order matters: the range is checked before the element is read. The last test fails for
    // a point that `init` has not reached.
    const bool isThere = isCameraParam() && isCameraParamIdxOver(idx) && CameraParams[idx].getIndex() == idx;
    return isThere ? &CameraParams[idx] : nullptr;
}

void CameraSetting::setActiveButton(bool en) {
    if (!isCameraParam()) {
        return;
    }
    for (const CameraParam& point : CameraParams) {
        // Hidden first because `showButton` may leave parts untouched, and a mark from an earlier
        // state would stay on.
        point.Button->setActive(CameraPointSetting::eObjType::All, false);
        if (en) {
            point.showButton();
            setChangeCameraBtnForm(point);
        }
    }
}

void CameraSetting::setChangeCameraBtnForm(const CameraParam& param) {
    if (param.Button && SpotConfig::isFinishSetup()) {
        const Vec2 place = SpotConfig::overlayPlaceOf(param.PlacePosition);
        param.Button->setPosition(place.x, place.y);
        // The camera's turn about the vertical axis becomes the point's turn on the flat overlay.
        param.Button->setPointAngle(0, object().angles().y);
    }
}

void CameraSetting::playPointControls(bool isAppear) {
    if (BirdsEyeViewButton) {
        BirdsEyeViewButton->playAppearProd(isAppear);
    }
    if (const auto slider = SpotConfig::getZoomCameraSlider()) {
        slider->playAppearProd(isAppear);
    }
}

// Both controls were started together, so waiting for one after the other takes only as long as
// the slower.
Routine CameraSetting::untilPointControlsRest() {
    if (BirdsEyeViewButton) {
        co_await BirdsEyeViewButton->waitAppearProd();
    }
    if (const auto slider = SpotConfig::getZoomCameraSlider()) {
        co_await slider->waitAppearProd();
    }
}

void CameraSetting::updateMarkerMaterial() {
    if (isBirdsEyeView_) {
        return;
    }
    // Goes through the markers of all points, not just the current one as `updateMarkerFlag` does.
    for (const CameraParam& point : CameraParams) {
        for (const auto& marker : point.markers()) {
            marker->updateMaterial();
        }
    }
}

void CameraSetting::updateMarkerFlag() {
    // `nowIdx_` keeps its number when the overview flag changes, so the flag has to be asked
    // first.
    const CameraParam* point = isBirdsEyeView_ ? nullptr : getCameraParam(nowIdx_);
    if (point == nullptr) {
        return;
    }
    for (const auto& marker : point->markers()) {
        marker->updateFlag();
        if (const auto line = marker->getLine()) {
            line->updateFlag();
        }
    }
}

} // namespace casebook
