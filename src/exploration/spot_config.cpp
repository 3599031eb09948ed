/*
 * Collects what the objects of a spot share and hands it out through static getters. `created`
 * clears the old findings and publishes the style; `onStart` then waits for the cameras and the
 * touch objects, registers the markers and reports completion. Both stores are kept per run,
 * outside the component, so `destroyed` has to empty them of handles. Callers that need cameras or
 * markers must first wait for `isFinishSetup`.
 */
#include "exploration/spot_config.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/markers/marker.h"
#include "exploration/markers/touch_object_name.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "platform/graphics/camera.h"
#include "platform/motion/named_tweens.h"
#include "platform/world/box_collider.h"
#include "platform/world/children.h"
#include "ui/lists/card_lists.h"

namespace casebook {
namespace {

/// What the set-up finds.
struct Findings {
    Handle<platform::Camera> mainCamera;
    Handle<platform::Camera> orthoCamera;
    // `std::less<>` lets `getMarker` search by `string_view` without building a string. The order
    // by name is also the order in which `getMarkerKeys` lists them.
    std::map<std::string, Handle<Marker>, std::less<>> markers;
    bool isComplete = false;
};

Findings& found() {
    return perRun<Findings>();
}

// Registers an object only if it has a marker child and a readable id: "obj001_evi_003_b" passes
// with 3, while a name shorter than 14 characters is reported and left out.
void registerMarker(const SceneObject& touchObject) {
    const auto marker = platform::getOnChild<Marker>(touchObject, Marker::childName);
    if (!marker) {
        Debug::LogWarning("The touch object {} has no marker", touchObject.name());
    } else if (!markerIDOf(touchObject.name())) {
        Debug::LogWarning("The touch object {} has no valid marker id in its name", touchObject.name());
    } else {
        // Of two touch objects with the same name, the later one replaces the earlier.
        found().markers[touchObject.name()] = marker;
    }
}

} // namespace

void SpotConfig::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("MarkerMat", MarkerMat)("MarkerLookMat", MarkerLookMat)("MarkerLineMat", MarkerLineMat);
    fields("MarkerMsgColor", MarkerMsgColor)("MarkerColSize", MarkerColSize)("MarkerShowAngle", MarkerShowAngle);
    fields("LineOffset", LineOffset)("MsgOffset", MsgOffset)("MarkerZ", MarkerZ);
    fields("FilterBlockZ", FilterBlockZ)("MenuBlockZ", MenuBlockZ)("CardPos", CardPos);
    fields("CameraChangeBtnZValue", CameraChangeBtnZValue);
    fields("CameraFadeTime", CameraFadeTime)("CameraFadeStartTime", CameraFadeStartTime);
    fields("Slider", Slider)("CardList", CardList)("RenderBGPlane", RenderBGPlane)("RenderTex", RenderTex);
    fields("CameraPointFinColor", CameraPointFinColor)("CameraPointNormalColor", CameraPointNormalColor);
}

void SpotConfig::created() {
    found() = {};
    // Copies just the `SpotStyle` part of this component. Later changes to its own fields do not
    // reach the getters.
    perRun<SpotStyle>() = *this;
    pleaseWait();
}

Routine SpotConfig::onStart() {
    co_await untilFound("Main Camera");
    found().mainCamera = findComponent<platform::Camera>("Main Camera");
    co_await untilFound("OrthoCamera");
    found().orthoCamera = findComponent<platform::Camera>("OrthoCamera");
    co_await untilFound("touch_object");
    for (const auto& touchObject : findObject("touch_object")->children()) {
        registerMarker(*touchObject);
    }
    // Set last, so that whoever waits for it finds the markers already registered.
    found().isComplete = true;
    letgo();
}

void SpotConfig::destroyed() {
    found() = {};
    // Only the references are dropped, so that the store does not hold on to objects of a spot
    // that is gone. Numbers and colours keep their last values.
    SpotStyle& style = perRun<SpotStyle>();
    style.MarkerMat = style.MarkerLookMat = style.MarkerLineMat = nullptr;
    style.RenderTex = nullptr;
    style.RenderBGPlane = nullptr;
    style.Slider = nullptr;
    style.CardList = nullptr;
}

const SpotStyle& SpotConfig::style() {
    return perRun<SpotStyle>();
}

bool SpotConfig::isFinishSetup() {
    return found().isComplete;
}

Handle<platform::Camera> SpotConfig::getMainCamera() {
    return found().mainCamera;
}

Handle<platform::Camera> SpotConfig::getOrthoCamera() {
    return found().orthoCamera;
}

Handle<CameraSetting> SpotConfig::getCameraSetting() {
    const auto& camera = found().mainCamera;
    return camera ? camera->object().get<CameraSetting>() : nullptr;
}

// Goes by way of the screen: the main camera turns the point into a pixel, and the overlay's
// camera turns that pixel into a place.
Vec2 SpotConfig::overlayPlaceOf(Vec3 point) {
    return found().orthoCamera->screenToWorld(found().mainCamera->worldToScreen(point));
}

Handle<Marker> SpotConfig::getMarker(std::string_view name) {
    const auto entry = found().markers.find(name);
    if (entry == found().markers.end()) {
        Debug::LogWarning("Not Contains Key : {}", name);
        return nullptr;
    }
    return entry->second;
}

// Appends to `list` without clearing it.
void SpotConfig::getMarkerKeys(std::vector<std::string>& list) {
    for (const auto& [name, marker] : found().markers) {
        list.push_back(name);
    }
}

void slideButton(SceneObject& button, std::string_view name, bool isAppear) {
    // The collider switches at once, not at the end of the tween, so a button on its way out
    // already ignores taps. For "filter_card" the tweens are "filter_card_in" and
    // "filter_card_out".
    if (const auto collider = button.get<platform::BoxCollider>()) {
        collider->setEnabled(isAppear);
    }
    platform::playNamedTween(button, format("{}_{}", name, isAppear ? "in" : "out"));
}

} // namespace casebook
