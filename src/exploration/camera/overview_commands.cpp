/*
 * Brings the camera back to the overview, by a tap on the button or from an event. Both ways meet
 * in `playEvent`, which sends the point's controls away, chooses a pose, gives the markers time to
 * fade, cuts, and then brings the button back. A tap passes through the check of the search time
 * in `play`; the event calls `playEvent` directly, so that check does not apply to it.
 */
#include "exploration/camera/overview_commands.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/markers/event_set_marker_param_id.h"
#include "exploration/search/search_time.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "platform/controls/button.h"
#include "platform/motion/tween.h"

namespace casebook {
namespace {

/// Just over `MarkerBase::FadeTime`, so that no marker is left in the snapshot.
constexpr float markersGoneTime = 0.11f;

} // namespace

void EventSetBirdsEyeView::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("CameraSet", CameraSet)("Position", Position)("Rotation", Rotation)("SE", SE);
}

void EventSetBirdsEyeView::afterReading() {
    if (!CameraSet) {
        throw ContentError(format("the overview button \"{}\" needs a CameraSet", name()));
    }
}

void EventSetBirdsEyeView::created() {
    initPos_ = Position;
    initRot_ = Rotation;
}

Routine EventSetBirdsEyeView::firstRun() {
    if (const auto button = object().get<platform::Button>()) {
        bindTaps(*button);
    }
    return {};
}

Routine EventSetBirdsEyeView::play(Handle<SceneObject>) {
    if (!isSearchTimeUp()) {
        co_await run(playEvent(true));
    }
}

Routine EventSetBirdsEyeView::playEvent(bool isPlaySE) {
    // In the overview there is nothing to do, unless a production holds the camera: then the cut
    // is still needed, and the flag is lowered at the end.
    if (CameraSet->isBirdsEyeView() && !CameraSet->isCameraProd()) {
        co_return;
    }
    const InputBlock block;
    if (isPlaySE) {
        SE.play();
    }
    CameraSet->playPointControls(false);
    choosePose();
    // This must come before the wait, because it makes `MarkerBase::isEnable` false and so starts
    // the fades. They take 0.1 s and the wait 0.11 s, so the cut follows them.
    CameraSet->setBirdsEyeView(true);
    co_await waitSeconds(markersGoneTime);
    co_await CameraSet->cutTo(Position, Rotation);
    co_await CameraSet->untilPointControlsRest();
    CameraSet->setActiveButton(true);
    CameraSet->setCameraProdFlg(false);
}

void EventSetBirdsEyeView::choosePose() {
    const BirdEyeParam& left = CameraSet->getPrevBirdEyeParam();
    // A recorded position of exactly (0, 0, 0) counts as none, and then the angle is taken from
    // the initial pose too.
    const bool isRecorded = left.pos != Vec3(0);
    Position = isRecorded ? left.pos : initPos_;
    Rotation = isRecorded ? left.angle : initRot_;
}

void EventSetBirdsEyeView::playAppearProd(bool isAppear) {
    slideButton(object(), "BirdsEyeViewIcon", isAppear);
}

Routine EventSetBirdsEyeView::waitAppearProd() {
    return platform::untilTweensEnd(object());
}

void EventCallBirdsEyeView::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("BirdsViewEvent", BirdsViewEvent);
}

void EventCallBirdsEyeView::created() {
    if (!BirdsViewEvent) {
        Debug::LogWarning("BirdsViewEvent NULL!!!");
    }
}

Routine EventCallBirdsEyeView::firstRun() {
    co_await untilFound(EventSetMarkerParamID::objectName, "SetMarkerParam Find Miss");
    markerParamIdEvent_ = findComponent<EventSetMarkerParamID>(EventSetMarkerParamID::objectName);
}

Routine EventCallBirdsEyeView::play(Handle<SceneObject>) {
    if (!BirdsViewEvent) {
        co_return;
    }
    const InputBlock block;
    if (markerParamIdEvent_) {
        // Awaited, so that the set of look flags is settled before the return starts.
        co_await runCommand(object(), markerParamIdEvent_);
    }
    co_await run(BirdsViewEvent->playEvent(false));
}

} // namespace casebook
