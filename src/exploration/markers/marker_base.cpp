/*
 * Keeps a drawing on the overlay over its touch object and decides when it is seen. `setup` notes
 * at which camera points the object is listed and which objects are its variants. From then on the
 * derived classes, in `lateFrame`, ask `isFadeDue` whether the rule and the drawing disagree,
 * start a fade if so, and then call `updatePosition`. While a fade runs, `isUpdateFade_` keeps
 * `isFadeDue` false.
 */
#include "exploration/markers/marker_base.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/markers/marker.h"
#include "exploration/markers/touch_object_name.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/tween.h"
#include "platform/world/box_collider.h"

#include <algorithm>

namespace casebook {

void MarkerBase::afterReading() {
    if (!object().parent() || !object().get<platform::Renderer>()) {
        throw ContentError(format("\"{}\" needs a touch object above it, and a renderer", name()));
    }
}

void MarkerBase::created() {
    pleaseWait();
    drawing_ = object().get<platform::Renderer>();
}

Routine MarkerBase::setup() {
    eviObj_ = object().parent();
    ZValue_ = SpotConfig::getMarkerZ() + eviObj_->depth();
    co_await until(&SpotConfig::isFinishSetup);
    cameraSet_ = SpotConfig::getCameraSetting();
    // An object without an id has no look flag: it is listed nowhere, and so never shows.
    if (cameraSet_ && markerIDOf(touchObjectName())) {
        findEntries();
    }
    findVariants();
    renders_ = object().getAllInTree<platform::Renderer>(Include::Inactive);
    updateFlag();
}

void MarkerBase::findEntries() {
    for (int point = 0; point < std::ssize(cameraSet_->CameraParams); ++point) {
        const auto& entries = cameraSet_->CameraParams[point].MarkerParams;
        const auto first = std::ranges::find(entries, touchObjectName(), &MarkerParam::EviObjName);
        if (first != entries.end()) {
            // If a point lists the object twice, only the first entry counts. An object that is
            // third in the list of point 1 is stored as 1 -> 2.
            showIndexDic_[point] = first - entries.begin();
        }
    }
}

void MarkerBase::findVariants() {
    std::vector<std::string> names;
    SpotConfig::getMarkerKeys(names);
    linkObjList_.clear();
    for (const std::string& other : names) {
        if (areVariants(touchObjectName(), other)) {
            linkObjList_.push_back(SpotConfig::getMarker(other)->object().parent());
        }
    }
}

const MarkerParam* MarkerBase::currentEntry() const {
    const auto entry = cameraSet_ ? showIndexDic_.find(cameraSet_->getNowCameraIdx()) : showIndexDic_.end();
    if (entry == showIndexDic_.end()) {
        return nullptr;
    }
    const auto [point, place] = *entry;
    return &cameraSet_->CameraParams[point].MarkerParams[place];
}

void MarkerBase::updateFlag() {
    const MarkerParam* entry = currentEntry();
    // The conditions are evaluated here and not in every frame, so a change in them has no effect
    // on the drawing until this is called again.
    isApplyFlg_ = entry != nullptr && entry->isCheckFlags();
}

bool MarkerBase::isEnable() const {
    if (!cameraSet_ || cameraSet_->isCameraProd() || cameraSet_->isBirdsEyeView() || cameraSet_->isMove()) {
        return false;
    }
    const MarkerParam* entry = currentEntry();
    const auto slider = SpotConfig::getZoomCameraSlider();
    return entry != nullptr && slider && entry->isContain(slider->getValue()) && isContainCamera();
}

bool MarkerBase::isContainCamera() const {
    const auto camera = SpotConfig::getMainCamera();
    if (!camera || !eviObj_) {
        return false;
    }
    const Vec3 toObject = platform::normalized(eviObj_->position() - camera->object().position());
    // The product of two unit vectors is the cosine of the angle between them, so the setting is
    // compared as a cosine: 0.5 lets in objects up to 60 degrees off the line of sight, and a
    // larger value narrows the cone.
    return dot(camera->object().forward(), toObject) >= SpotConfig::getMarkerShowAngle();
}

bool MarkerBase::isFadeDue() const {
    // A fade out leaves the renderer enabled until its end, so without the first test the same
    // fade would be started again in every frame.
    return !isUpdateFade_ && (isApplyFlg_ && isEnable()) != drawing_->isEnabled();
}

void MarkerBase::updatePosition(Vec3 offset) {
    if (!SpotConfig::getMainCamera() || !SpotConfig::getOrthoCamera()) {
        return;
    }
    if (isContainCamera()) {
        // Only x and y follow the object. The depth was fixed in `setup`, and a line's offset adds
        // 1 to it.
        object().setPosition(Vec3(SpotConfig::overlayPlaceOf(eviObj_->position()), ZValue_) + offset);
        return;
    }
    // The list covers the whole tree, so a line's title vanishes with it. As `isEnable` is false
    // out of view too, no fade out follows.
    for (const auto& renderer : renders_) {
        renderer->setEnabled(false);
    }
}

Routine MarkerBase::fade(Handle<SceneObject> obj, bool show, platform::MaterialRef mat) {
    co_await run(updateFade(obj, show, mat));
}

Routine MarkerBase::updateFade(Handle<SceneObject> obj, bool show, platform::MaterialRef mat) {
    if (!obj) {
        Debug::LogWarning("Fade Obj NULL!!!");
        co_return;
    }
    if (const auto collider = obj->get<platform::BoxCollider>()) {
        // Switched at the start of the fade, so a marker that is fading out can no longer be
        // tapped.
        collider->setEnabled(show);
    }
    isUpdateFade_ = true;
    // Lowers the flag on each way out, including the early return below; a flag left up would
    // block all later fades.
    const Finally ended([this] { isUpdateFade_ = false; });
    const auto renderer = obj->get<platform::Renderer>();
    if (show) {
        renderer->setEnabled(true);
    }
    // A tween that is already running on the object is left to finish, and this call then changes
    // neither alpha nor material.
    if (platform::isTweening(obj)) {
        co_return;
    }
    if (show) {
        // A renderer that `updatePosition` hid at once may still be opaque, so the fade in has to
        // start from 0 explicitly.
        renderer->setAlpha(0);
    }
    platform::tweenAlpha(obj, show ? 1 : 0, FadeTime);
    co_await platform::untilTweensEnd(obj);
    if (!renderer) {
        co_return;
    }
    if (!show) {
        renderer->setEnabled(false);
    }
    renderer->setMaterial(mat);
}

} // namespace casebook
