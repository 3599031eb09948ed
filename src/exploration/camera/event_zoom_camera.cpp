/*
 * Turns the slider's value into a distance for the camera at its current point. The slider is
 * released only after the camera has been set up and stands still, and until then its changes are
 * ignored.
 */
#include "exploration/camera/event_zoom_camera.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/spot_config.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "platform/graphics/camera.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"

namespace casebook {

Routine EventZoomCamera::onStart() {
    co_await untilFound([] { return bool(SpotConfig::getMainCamera()); }, "Main Camera Find Miss");
    const auto camera = SpotConfig::getCameraSetting();
    co_await until([&] { return camera->isFinishSetup() && !camera->isMove(); });
    setup();
    slider().setDefaultValue(0);
    letgo();
}

Routine EventZoomCamera::play(Handle<platform::Control>) {
    if (!isFinishSetup()) {
        co_return;
    }
    const auto camera = SpotConfig::getCameraSetting();
    // The target is a distance from the point, so only the difference from the present one is
    // passed on: with a ZoomDistance of 10, a value of 0.5 and a distance of 3, it zooms by 2.
    if (const CameraParam* point = camera->getCameraParam(camera->getNowCameraIdx())) {
        camera->zoom(point->ZoomDistance * getValue() - camera->getDistance());
    }
}

void EventZoomCamera::playAppearProd(bool isAppear) {
    const std::string_view tween = isAppear ? "zoom_slider_in" : "zoom_slider_out";
    if (!platform::playNamedTween(object(), tween)) {
        Debug::LogWarning("{} TweenEvent NULL!!!", tween);
    }
}

Routine EventZoomCamera::waitAppearProd() {
    return platform::untilTweensEnd(object());
}

} // namespace casebook
