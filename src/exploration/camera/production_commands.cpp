/*
 * Lends the spot's camera to a production and takes it back. The move raises the production flag
 * and records the pose before it cuts away; the revert cuts back first and lowers the flag last,
 * so that markers stay hidden until the old pose is restored.
 */
#include "exploration/camera/production_commands.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"

namespace casebook {

void CameraProductionCommand::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("CameraSet", CameraSet);
}

Routine CameraProductionCommand::onStart() {
    co_await until(&SpotConfig::isFinishSetup);
    letgo();
}

void EventCameraMove::describe(Fields& fields) {
    CameraProductionCommand::describe(fields);
    fields("Position", Position)("Rotation", Rotation);
}

Routine EventCameraMove::play(Handle<SceneObject>) {
    const InputBlock block;
    CameraSet->setCameraProdFlg(true);
    // This has to precede the cut, or the revert would return to the production's own pose.
    CameraSet->setProdPrevForm();
    if (CameraSet->isBirdsEyeView()) {
        CameraSet->setActiveButton(false);
    } else {
        CameraSet->playPointControls(false);
    }
    co_await CameraSet->cutTo(Position, Rotation);
    co_await CameraSet->untilPointControlsRest();
}

Routine EventCameraMoveRevert::play(Handle<SceneObject>) {
    const InputBlock block;
    co_await CameraSet->cutTo(CameraSet->getProdPrevPos(), CameraSet->getProdPrevRot());
    CameraSet->setCameraProdFlg(false);
}

} // namespace casebook
