#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class CameraSetting;
class EventSetMarkerParamID;

/// The overview button: takes the camera back to where the player left the overview.
class EventSetBirdsEyeView final : public EventItemBase {
public:
    Handle<CameraSetting> CameraSet;
    /// The overview's pose. Each return overwrites it with the pose that it returns to.
    Vec3 Position{0};
    Vec3 Rotation{0};
    SESetting SE{true, eSE::SE_029_};

    void describe(Fields& fields) override;
    void afterReading() override;

    /// Does nothing once the timed search has run out.
    Routine play(Handle<SceneObject> target) override;
    Routine playEvent(bool isPlaySE);

    /// Starts the button on its way in or out. It can be tapped only while it is in.
    void playAppearProd(bool isAppear);
    Routine waitAppearProd();

private:
    void created() override;
    Routine firstRun() override;

    void choosePose();

    Vec3 initPos_{0};
    Vec3 initRot_{0};
};

/// Chooses the markers' set of look flags anew, and returns to the overview in silence.
class EventCallBirdsEyeView final : public EventItemBase {
public:
    Handle<EventSetBirdsEyeView> BirdsViewEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
    Routine firstRun() override;

    Handle<EventSetMarkerParamID> markerParamIdEvent_;
};

} // namespace casebook
