#pragma once

#include "exploration/camera/camera_param.h"
#include "exploration/camera/overview_gestures.h"
#include "frame/events/event_item_base.h"

namespace casebook {

/// The pose in which the player left the overview.
struct BirdEyeParam {
    /// Zero while none is recorded.
    Vec3 pos{0};
    Vec3 angle{0};

    void init() { *this = {}; }
};

/// The controller beside the spot's 3D camera. The camera is either in the overview, where gestures move it and the
/// camera points' buttons show, or at a camera point, where the slider zooms it and that point's markers show.
class CameraSetting final : public MainObjBase, public OverviewGestures {
public:
    static constexpr float DefaultMoveTime = 2;
    static constexpr float DefaultLookTime = 5;

    std::vector<CameraParam> CameraParams;
    /// Its pose is the one in which the spot begins.
    Handle<EventSetBirdsEyeView> BirdsEyeViewButton;

    void describe(Fields& fields) override;
    Routine onStart() override;
    void headSetup() override;

    // Each of these warns when it gives false or null.
    bool isCameraParam() const;
    /// True for an index that is in range, whatever the name says.
    bool isCameraParamIdxOver(int idx) const;
    bool isCameraSetup() const;
    const CameraParam* getCameraParam(int idx) const;

    int getNowCameraIdx() const { return nowIdx_; }
    bool isBirdsEyeView() const { return isBirdsEyeView_; }
    void setBirdsEyeView(bool b) { isBirdsEyeView_ = b; }
    BirdEyeParam& getPrevBirdEyeParam() { return prevBirdEyeParam_; }
    /// Whether a cut is running.
    bool isMove() const { return isMove_; }

    /// Whether a production holds the camera.
    bool isCameraProd() const { return isCameraProd_; }
    void setCameraProdFlg(bool b) { isCameraProd_ = b; }
    /// Remembers the present pose, for the end of a production.
    void setProdPrevForm();
    Vec3 getProdPrevPos() const { return prodPrevPos_; }
    Vec3 getProdPrevRot() const { return prodPrevRot_; }

    /// The switch for gestures and the zoom.
    bool isEnable() const { return isEnable_; }
    void setEnable(bool b) { isEnable_ = b; }
    void setCameraMoved(bool b) { isCameraMoved_ = isCameraMoved_ || b; }

    /// Moves the camera along its view axis, no further than the current point allows.
    void zoom(float speed);
    /// How far it is zoomed in.
    float getDistance() const;

    /// Flies to a camera point.
    Routine setCameraParam(int idx);
    /// Cuts to a pose behind a fading snapshot of the old view. With `isMoveProd` it first flies towards `movePos`,
    /// turning to `lockPos`, for `fadeStartTime` seconds.
    Routine cameraMove(Vec3 pos, Vec3 rot, float fadeTime, float fadeStartTime, bool isMoveProd, Vec3 movePos,
                       Vec3 lockPos, float moveTime, float lookTime);
    /// `cameraMove` on the event runner, without a flight and at the spot's own pace.
    Task cutTo(Vec3 pos, Vec3 rot);
    Routine fadeOutRenderBG(Handle<SceneObject> plane, float fadeTime);

    /// Shows or hides the camera points' buttons.
    void setActiveButton(bool en);
    void setChangeCameraBtnForm(const CameraParam& param);

    // These do nothing in the overview.
    void updateMarkerMaterial();
    /// Lets the current point's markers and lines look at their conditions again.
    void updateMarkerFlag();

    /// Starts the controls of a camera point, the zoom slider and the overview button, on their way in or out.
    void playPointControls(bool isAppear);
    Routine untilPointControlsRest();

    Routine updateProd();
    /// Brings the buttons and the controls into line with where the camera is.
    Routine setupBirdsEyeView();

private:
    void created() override;
    void everyFrame() override;

    bool takesGestures() const;
    void followOverview();
    const CameraParam* zoomablePoint() const;

    Handle<platform::Camera> camera_;
    BirdEyeParam prevBirdEyeParam_;
    Vec3 prodPrevPos_{0};
    Vec3 prodPrevRot_{0};
    int nowIdx_ = 0;
    bool isEnable_ = true;
    bool isMove_ = false;
    bool isBirdsEyeView_ = true;
    bool isCameraMoved_ = false;
    bool isCameraProd_ = false;
};

} // namespace casebook
