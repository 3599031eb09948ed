#pragma once

#include "frame/events/event_item_base.h"
#include "platform/graphics/material.h"

namespace platform {
class Camera;
}

namespace casebook {

class CameraSetting;
class EventZoomCamera;
class Marker;
class SLCard;

/// The look and the layout that all objects of a spot share.
struct SpotStyle {
    platform::MaterialRef MarkerMat;
    platform::MaterialRef MarkerLookMat;
    platform::MaterialRef MarkerLineMat;
    /// The colour of an owned card's title, as it is written in a colour tag.
    std::string MarkerMsgColor = "#FFFF00";
    Vec3 MarkerColSize{64, 64, 1};
    /// The least cosine between the view axis and the direction to an object whose marker shows.
    float MarkerShowAngle = 0.6f;
    float LineOffset = 10;
    float MsgOffset = 0;
    /// Added to the z of a marker's object in the room.
    float MarkerZ = -30;
    float FilterBlockZ = -272;
    float MenuBlockZ = -271;
    Vec3 CardPos{0, 0, -110};
    float CameraChangeBtnZValue = 193;
    float CameraFadeTime = 0.4f;
    /// How long a flight lasts before its snapshot is taken.
    float CameraFadeStartTime = 0.2f;
    Handle<EventZoomCamera> Slider;
    Handle<SLCard> CardList;
    Handle<SceneObject> RenderBGPlane;
    platform::RenderTextureRef RenderTex;
    platform::Color CameraPointFinColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color CameraPointNormalColor{1, 1, 0, 1};
};

/// Publishes the spot's style from its creation on, and its cameras and markers once it has found them. There is one at
/// a time.
class SpotConfig final : public MainObjBase, public SpotStyle {
public:
    void describe(Fields& fields) override;
    Routine onStart() override;

    /// The signal for which every other object of the spot waits.
    static bool isFinishSetup();

    static Handle<platform::Camera> getMainCamera();
    static Handle<platform::Camera> getOrthoCamera();
    /// The controller beside the main camera.
    static Handle<CameraSetting> getCameraSetting();
    /// The place on the overlay that covers a point of the room. It needs both cameras.
    static Vec2 overlayPlaceOf(Vec3 point);

    /// The marker of the touch object of that name; empty, after a warning, for an unknown one.
    static Handle<Marker> getMarker(std::string_view name);
    static void getMarkerKeys(std::vector<std::string>& list);

    static platform::MaterialRef getMarkerMat() { return style().MarkerMat; }
    static platform::MaterialRef getMarkerLookMat() { return style().MarkerLookMat; }
    static platform::MaterialRef getMarkerLineMat() { return style().MarkerLineMat; }
    static const std::string& getMarkerMsgColor() { return style().MarkerMsgColor; }
    static Vec3 getMarkerColSize() { return style().MarkerColSize; }
    static float getMarkerShowAngle() { return style().MarkerShowAngle; }
    static float getLineOffset() { return style().LineOffset; }
    static float getMsgOffset() { return style().MsgOffset; }
    static float getMarkerZ() { return style().MarkerZ; }
    static float getFilterBlockZ() { return style().FilterBlockZ; }
    static float getFilterMenuZ() { return style().MenuBlockZ; }
    static Vec3 getCardPos() { return style().CardPos; }
    static float getCameraChangeBtnZValue() { return style().CameraChangeBtnZValue; }
    static float getCameraFadeTime() { return style().CameraFadeTime; }
    static float getCameraFadeStartTime() { return style().CameraFadeStartTime; }
    static Handle<EventZoomCamera> getZoomCameraSlider() { return style().Slider; }
    static Handle<SLCard> getCardList() { return style().CardList; }
    static Handle<SceneObject> getRenderBGPlane() { return style().RenderBGPlane; }
    static platform::RenderTextureRef getRenderTexture() { return style().RenderTex; }
    static platform::Color getCameraPointFinColor() { return style().CameraPointFinColor; }
    static platform::Color getCameraPointNormalColor() { return style().CameraPointNormalColor; }

private:
    void created() override;
    void destroyed() override;

    static const SpotStyle& style();
};

/// Plays the button's tween `name` + "_in" or "_out". The button can be tapped only while it is in.
void slideButton(SceneObject& button, std::string_view name, bool isAppear);

} // namespace casebook
