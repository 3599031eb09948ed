/*
 * Shows by its material whether a touch object has been looked at, and follows that object on the
 * overlay. The flag is kept in the mystery under an id taken from the object's name, and the
 * material is worked out from it whenever it is needed. Changes of material are passed on to the
 * variants, which share the flag.
 */
#include "exploration/markers/marker.h"

#include "exploration/markers/line.h"
#include "exploration/markers/touch_object_name.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"
#include "platform/world/box_collider.h"
#include "platform/world/children.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {

Routine Marker::onStart() {
    co_await setup();
    uniqueID_ = markerIDOf(touchObjectName());
    // This needs both the id and the variants that `setup` has found, so it cannot come earlier.
    updateMaterial();
    if (const auto collider = object().get<platform::BoxCollider>()) {
        collider->Size = SpotConfig::getMarkerColSize();
    }
    object().setAngles(Vec3(0));
    letgo();
}

void Marker::lateFrame() {
    if (!isFinishSetup()) {
        return;
    }
    if (isFadeDue()) {
        run(fade(object(), !drawing().isEnabled(), dueMaterial()));
    }
    updatePosition(Vec3(0));
}

bool Marker::isLook() const {
    // Without an id the object counts as not looked at, and the mystery is not asked.
    return uniqueID_ && currentMystery()->isMarkerFlagOn(*uniqueID_);
}

// Only the flag changes here; the material follows when `updateMaterial` is called or the next
// fade ends.
void Marker::setMarkerLookFlg(bool flg) {
    if (uniqueID_) {
        currentMystery()->setMarkerFlag(*uniqueID_, flg);
    }
}

void Marker::setMerkerLookMat() {
    shareMaterial(SpotConfig::getMarkerLookMat());
}

void Marker::resetMerkeMat() {
    shareMaterial(SpotConfig::getMarkerMat());
}

void Marker::updateMaterial() {
    shareMaterial(dueMaterial());
}

platform::MaterialRef Marker::dueMaterial() const {
    return isLook() ? SpotConfig::getMarkerLookMat() : SpotConfig::getMarkerMat();
}

void Marker::shareMaterial(const platform::MaterialRef& material) {
    object().get<platform::Renderer>()->setMaterial(material);
    for (const auto& variant : variants()) {
        platform::getOnChild<platform::Renderer>(*variant, childName)->setMaterial(material);
    }
}

Handle<Line> Marker::getLine() const {
    // The line is a sibling of the marker, so the search starts from the touch object above both.
    return platform::getOnChild<Line>(*object().parent(), Line::childName);
}

} // namespace casebook
