// How the controller moves the camera when no finger does: the zoom, flights and cuts.

#include "exploration/camera/camera_setting.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/render_bg.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/tween.h"

namespace casebook {
namespace {

/// Makes the snapshot service use the spot's own plane and texture for as long as it lives, so that a cut leaves the
/// snapshot of a talk as it is.
class [[nodiscard]] BorrowedSnapshot {
public:
    // The members below are initialised before this body runs, so `ownPlane_` and `ownTargets_`
    // already hold the service's own values when they are replaced here.
    BorrowedSnapshot() {
        service_->setTargetTexture({SpotConfig::getRenderTexture(), SpotConfig::getRenderTexture()});
        if (const auto plane = SpotConfig::getRenderBGPlane()) {
            service_->RenderPlane = plane;
        }
        // Read after the plane is chosen, so it belongs to whichever plane the cut will use, the
        // spot's or, without one, the service's own.
        screen_ = service_->RenderPlane->get<platform::Renderer>();
        look_ = screen_->material();
    }
    BorrowedSnapshot(const BorrowedSnapshot&) = delete;

    // A cut lasts several frames, and the handles are tested because the objects behind them may
    // have gone meanwhile. The look goes back on the borrowed plane before the service gets its
    // own plane again.
    ~BorrowedSnapshot() {
        if (screen_) {
            screen_->setMaterial(look_);
        }
        if (service_) {
            service_->RenderPlane = ownPlane_;
            service_->setTargetTexture(ownTargets_);
        }
    }

    RenderBG* operator->() const { return &*service_; }

private:
    // Must stay the first member: the next two initialisers read through it.
    Handle<RenderBG> service_ = RenderBG::Instance();
    Handle<SceneObject> ownPlane_ = service_->RenderPlane;
    RenderBG::Targets ownTargets_ = service_->getTargetTexture();
    Handle<platform::Renderer> screen_;
    platform::MaterialRef look_;
};

} // namespace

const CameraParam* CameraSetting::zoomablePoint() const {
    return isCameraSetup() && isEnable_ ? getCameraParam(nowIdx_) : nullptr;
}

float CameraSetting::getDistance() const {
    const CameraParam* point = zoomablePoint();
    return point != nullptr ? distance(object().position(), point->Position) : 0;
}

// The forward limit is exact while the camera stands on the view axis through `Position`. With a
// `ZoomDistance` of 5, a camera 4 away and a speed of 2, the full step would reach 6, so it goes 5
// - 4 = 1 and stops at 5.
void CameraSetting::zoom(float speed) {
    const CameraParam* point = zoomablePoint();
    if (point == nullptr) {
        return;
    }
    const auto ahead = [this](float step) { return object().position() + object().forward() * step; };
    const float reached = distance(ahead(speed), point->Position);
    if (speed > 0 && reached >= point->ZoomDistance) {
        object().setPosition(ahead(point->ZoomDistance - getDistance()));
    } else if (speed <= 0 && reached <= speed + 0.1f) {
        object().setPosition(point->Position);
    } else {
        object().setPosition(ahead(speed));
    }
}

void CameraSetting::setProdPrevForm() {
    prodPrevPos_ = object().position();
    prodPrevRot_ = object().angles();
}

Routine CameraSetting::setCameraParam(int idx) {
    if (!isCameraSetup() || getCameraParam(idx) == nullptr) {
        co_return;
    }
    // Set only once the index has passed the checks, so a refused one leaves the current point as
    // it was.
    nowIdx_ = idx;
    const CameraParam& point = CameraParams[idx];
    co_await run(cameraMove(point.Position, point.Angle, SpotConfig::getCameraFadeTime(),
                            SpotConfig::getCameraFadeStartTime(), true, point.PlacePosition, point.PlacePosition,
                            DefaultMoveTime, DefaultLookTime));
}

Task CameraSetting::cutTo(Vec3 pos, Vec3 rot) {
    // Without a flight the two zero vectors and both times go unread.
    return run(cameraMove(pos, rot, SpotConfig::getCameraFadeTime(), SpotConfig::getCameraFadeStartTime(), false,
                          Vec3(0), Vec3(0), DefaultMoveTime, DefaultLookTime));
}

Routine CameraSetting::cameraMove(Vec3 pos, Vec3 rot, float fadeTime, float fadeStartTime, bool isMoveProd,
                                  Vec3 movePos, Vec3 lockPos, float moveTime, float lookTime) {
    if (!RenderBG::isInstance()) {
        Debug::LogWarning("RenderBG Instance NULL!!");
        co_return;
    }
    isMove_ = true;
    // Lowers the flag on whichever way the routine ends, so `isMove` cannot stay true after a cut.
    const Finally arrived([this] { isMove_ = false; });
    if (isMoveProd) {
        platform::tweenPosition(object(), movePos, moveTime, platform::Ease::Linear);
        platform::tweenLook(object(), lockPos, lookTime);
        // Only this wait is awaited, not the tweens. With a `moveTime` of 2 and a `fadeStartTime`
        // of 0.5 the camera has gone a quarter of the way when the snapshot is taken.
        co_await waitSeconds(fadeStartTime);
    }

    // Borrowed only now, so the service keeps its own plane during the flight. It lives until the
    // fade is over and is given back before `isMove_` falls.
    const BorrowedSnapshot snapshot;
    co_await run(snapshot->renderBG(RenderLayer::eLayer::CameraMove, SpotConfig::getOrthoCamera(), camera_));
    snapshot->showBG(SpotConfig::getOrthoCamera(), camera_);
    // Unlike a talk's snapshot, this one has the live room behind it.
    camera_->setEnabled(true);

    // A flight that is still under way would pull the camera off the pose set next. The snapshot
    // already covers the view, so the jump does not show.
    platform::stopTweens(object());
    object().setPosition(pos);
    object().setAngles(rot);
    co_await run(fadeOutRenderBG(snapshot->RenderPlane, fadeTime));
}

Routine CameraSetting::fadeOutRenderBG(Handle<SceneObject> plane, float fadeTime) {
    // The previous fade on this plane left it at 0.
    plane->get<platform::Renderer>()->setAlpha(1);
    platform::tweenAlpha(plane, 0, fadeTime, platform::Ease::InOutSine);
    co_await platform::untilTweensEnd(plane);
    RenderBG::Instance()->hiddenBG(SpotConfig::getOrthoCamera(), camera_);
}

} // namespace casebook
