#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class CameraSetting;

/// A command with which a production takes the spot's camera, or gives it back.
class CameraProductionCommand : public MainObjBase {
public:
    Handle<CameraSetting> CameraSet;

    void describe(Fields& fields) override;
    Routine onStart() override;

private:
    void created() override { pleaseWait(); }
};

/// Cuts to a pose and holds the camera there, with markers, buttons and controls out of sight.
class EventCameraMove final : public CameraProductionCommand {
public:
    Vec3 Position{0};
    Vec3 Rotation{0};

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Cuts back to the pose from before the last `EventCameraMove`. The buttons and the controls stay away.
class EventCameraMoveRevert final : public CameraProductionCommand {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
