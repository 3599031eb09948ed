/*
 * Takes the player to a camera point when its button is used, from the overview or from another
 * point. `play` switches the screen over, flies, waits for the controls and then runs the point's
 * own list of events. The index and the overview button have to be handed in beforehand.
 */
#include "exploration/camera/event_change_camera.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/camera/overview_commands.h"
#include "exploration/search/search_time.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"

namespace casebook {

void EventChangeCamera::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("AfterMoveEvent", AfterMoveEvent)("TouchSE", TouchSE);
}

Routine EventChangeCamera::onStart() {
    co_await until(&SpotConfig::isFinishSetup);
    letgo();
}

Routine EventChangeCamera::playEvent() {
    if (!isSearchTimeUp()) {
        co_await run(play());
    }
}

Routine EventChangeCamera::play() {
    TouchSE.play();
    // Lasts until the routine ends, so input stays blocked during the flight and the events that
    // follow.
    const InputBlock block;
    const auto camera = SpotConfig::getCameraSetting();
    if (camera->isBirdsEyeView()) {
        leaveOverview(*camera);
    }
    co_await run(camera->setCameraParam(paramIdx_));
    // `leaveOverview` only starts the controls, which come in while the camera flies; this waits
    // for any remainder.
    co_await camera->untilPointControlsRest();
    co_await playListOf(AfterMoveEvent);
    // That list may have left the spot.
    if (camera) {
        camera->setCameraProdFlg(false);
        // Comes after the list, whose events may have changed what the markers' conditions depend
        // on.
        camera->updateMarkerFlag();
    }
}

void EventChangeCamera::leaveOverview(CameraSetting& camera) const {
    camera.setActiveButton(false);
    // From here on `everyFrame` neither takes gestures nor records the pose, so the one from the
    // overview is kept.
    camera.setBirdsEyeView(false);
    if (const auto slider = SpotConfig::getZoomCameraSlider()) {
        slider->setup();
        slider->playAppearProd(true);
    }
    if (viewBtn_) {
        viewBtn_->playAppearProd(true);
    }
}

} // namespace casebook
