/*
 * Looks for a tap each frame and passes it on by what lies under it: a control, nothing, a marker,
 * a camera button or an event list. Set-up first gathers the ripples and the shared touch command,
 * and no tap is answered before it is finished. A visible marker is handed to that command, and
 * `isEnable_` stays off until its list has ended.
 */
#include "exploration/touch/collider_event.h"

#include "exploration/camera/event_change_camera.h"
#include "exploration/markers/marker.h"
#include "exploration/search/search_time.h"
#include "exploration/spot_config.h"
#include "exploration/touch/event_object_touch.h"
#include "exploration/touch/tap_rays.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/until_found.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"

namespace casebook {

void ColliderEvent::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("TouchSE", TouchSE)("MarkerTouchSE", MarkerTouchSE);
}

Routine ColliderEvent::onStart() {
    co_await untilFound("effect_touch", "Not Found touchEffect_ !!!");
    effects_.fill(*findObject("effect_touch"));
    // The cameras come from `SpotConfig`, and `headSetup` and `playEffect` use the overlay's
    // camera without a test.
    co_await until(&SpotConfig::isFinishSetup);
    co_await untilFound("TouchAutoEvent", "TouchAutoEvent Find Miss !!!");
    touchAutoEvent_ = findComponent<EventAutoPlay>("TouchAutoEvent");
    touchEvent_ = touchAutoEvent_->object().getInTree<EventObjectTouch>();
    letgo();
}

void ColliderEvent::headSetup() {
    SpotConfig::getOrthoCamera()->Clear = platform::Clearing::Nothing;
}

void ColliderEvent::everyFrame() {
    if (!isEnable_ || !isFinishSetup() || EventPlayer::Instance()->isReserveNextScene()) {
        return;
    }
    // Stands before the tap test, so ripples are also cleared on frames without a tap and after
    // the search time is up.
    effects_.hideFinished();
    if (isTap() && !isSearchTimeUp()) {
        answerTap(platform::Input::pointerPosition());
    }
}

void ColliderEvent::answerTap(Vec2 pixel) {
    // A control under the pixel takes the tap for itself: no ripple, no sound and no reaction
    // here.
    if (controlAt(pixel)) {
        return;
    }
    if (const auto touched = touchableAt(pixel); !touched) {
        playEffect(pixel);
        // The order of the tests decides when an object has several of these components: marker
        // before camera button before list. An object with none of them gives no reaction.
        TouchSE.play();
    } else if (const auto marker = touched->get<Marker>()) {
        answerTapOn(marker, pixel);
    } else if (const auto button = touched->get<EventChangeCamera>()) {
        run(updateCameraEvent(button));
    } else if (const auto list = touched->get<EventAutoPlay>()) {
        run(updateCameraEvent(list));
    }
}

void ColliderEvent::answerTapOn(const Handle<Marker>& marker, Vec2 pixel) {
    playEffect(pixel);
    // A marker with its renderer off can still be hit, and then answers like empty ground, so the
    // tap does not give it away.
    if (!marker->object().get<platform::Renderer>()->isEnabled()) {
        TouchSE.play();
        return;
    }
    MarkerTouchSE.play();
    run(updateProd(marker));
}

void ColliderEvent::playEffect(Vec2 tpos) {
    effects_.playAt(Vec2(SpotConfig::getOrthoCamera()->screenToWorld({tpos, 0})));
}

Routine ColliderEvent::updateProd(Handle<Marker> marker) {
    // The command must know its marker before the list runs, since the same list serves every
    // marker.
    touchEvent_->setTouchObj(marker);
    enable(false);
    // The list may leave the spot, and so destroy the command.
    const Finally rearm([this] {
        if (touchEvent_) {
            touchEvent_->setTouchObj(nullptr);
        }
        enable(true);
    });
    co_await runList(touchAutoEvent_->AutoEvents);
}

Routine ColliderEvent::updateCameraEvent(Handle<EventChangeCamera> btn) {
    co_await run(btn->playEvent());
}

// Unlike `updateProd`, this does not switch taps off while the list runs.
Routine ColliderEvent::updateCameraEvent(Handle<EventAutoPlay> autoEvent) {
    co_await runList(autoEvent->AutoEvents);
}

} // namespace casebook
