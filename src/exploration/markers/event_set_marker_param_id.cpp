/*
 * Makes one set of look flags current in the mystery's record, then has the markers take their
 * materials from it. The start waits for a mystery, and in the spot state for `SpotConfig` as
 * well, before the command is released.
 */
#include "exploration/markers/event_set_marker_param_id.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/spot_config.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

#include <algorithm>

namespace casebook {

void MarkerParamFlag::describe(Fields& fields) {
    SpotCondition::describe(fields);
    fields("MarkerParamID", MarkerParamID);
}

void EventSetMarkerParamID::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("Flags", Flags);
}

void EventSetMarkerParamID::created() {
    pleaseWait();
    if (Flags.empty()) {
        Debug::LogWarning("Flags Length 0 !!!");
    }
}

Routine EventSetMarkerParamID::onStart() {
    co_await until([] { return currentMystery() != nullptr; });
    if (MainStateMng::getState() == eMainState::Spot) {
        co_await until(&SpotConfig::isFinishSetup);
    }
    letgo();
}

Routine EventSetMarkerParamID::play(Handle<SceneObject>) {
    // The order of the list is the priority: if the second and third rules hold, the second wins.
    // If none holds, the current set stays.
    const auto rule = std::ranges::find_if(Flags, &MarkerParamFlag::isCheckFlags);
    if (rule == Flags.end()) {
        co_return;
    }
    const auto mystery = currentMystery();
    // The set is created before it becomes current, and the markers are updated last, since they
    // read the current set.
    mystery->createMarkerFlg(rule->MarkerParamID);
    mystery->setMarkerParamID(rule->MarkerParamID);
    if (const auto camera = SpotConfig::getCameraSetting()) {
        camera->updateMarkerMaterial();
    }
}

} // namespace casebook
