/*
 * Passes calls on to the three parts of a camera point's button, which `created` looks up once and
 * keeps in an array indexed by `eObjType`. Parts that were not found are skipped, and so are the
 * index, overview button and colour on a move point.
 */
#include "exploration/camera/camera_point_setting.h"

#include "exploration/camera/event_change_camera.h"
#include "exploration/spot_config.h"
#include "platform/graphics/renderer.h"

namespace casebook {

void CameraPointSetting::created() {
    // The order has to be that of `eObjType`, whose values serve as indices here.
    objs_ = {object().child("new"), object().child("fin"), object().child("point")};
    changeCamera_ = point() ? point()->get<EventChangeCamera>() : nullptr;
}

Routine CameraPointSetting::firstRun() {
    for (const auto& part : objs_) {
        if (part) {
            part->setDepth(SpotConfig::getCameraChangeBtnZValue());
        }
    }
    return {};
}

void CameraPointSetting::setPointParamIdx(int idx) {
    if (changeCamera_) {
        changeCamera_->setParamIdx(idx);
    }
}

void CameraPointSetting::setPointViewButton(const Handle<EventSetBirdsEyeView>& view) {
    if (changeCamera_) {
        changeCamera_->setViewButton(view);
    }
}

void CameraPointSetting::setActive(eObjType type, bool flag) {
    for (size_t i = 0; i < objs_.size(); ++i) {
        // `All` lies beyond `Max`, so it equals no index and needs its own test.
        if (objs_[i] && (type == eObjType::All || type == eObjType(i))) {
            objs_[i]->setActiveWithChildren(flag);
        }
    }
}

void CameraPointSetting::setCameraPointColor(bool isFin) {
    // `changeCamera_` can only have come from the point, so when it is set the point was found
    // too.
    if (const auto renderer = changeCamera_ ? point()->get<platform::Renderer>() : nullptr) {
        renderer->setColor(isFin ? SpotConfig::getCameraPointFinColor() : SpotConfig::getCameraPointNormalColor());
    }
}

void CameraPointSetting::setPosition(float x, float y) {
    for (const auto& part : objs_) {
        if (part) {
            part->setPosition({x, y, SpotConfig::getCameraChangeBtnZValue()});
        }
    }
}

void CameraPointSetting::setPointAngle(float angle, float camAngle) {
    if (point()) {
        // Only the point turns, about z; the marks keep their angles. An `angle` of 0 and a
        // `camAngle` of 90 turn it to 90.
        point()->setAngles({0, 0, angle + camAngle});
    }
}

} // namespace casebook
