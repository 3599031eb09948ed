/*
 * Drives buttons of the credits: a page button that plays a sound, and two components that hide
 * their own object according to the progress saved for a mystery in the selected slot. Both read
 * that progress through one helper, `CreditChangeSceneSetting` once at its creation and
 * `CreditButtonSetting` each time it is enabled.
 */
#include "ui/credits/credit_buttons.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/screens/event_change_scene.h"
#include "frame/log/debug.h"
#include "platform/controls/button.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/credits/credit_setting.h"

namespace casebook {
namespace {

std::shared_ptr<SaveMysteryEnvData> progressInSelectedSlot(int mysteryID) {
    const auto saveData = SaveDataMediator::Instance();
    return saveData->getMysteryEnvData(mysteryID, saveData->getSelectSaveSlot());
}

} // namespace

void EventChangePage::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("ButtonType", ButtonType)("Credit", Credit)("LinkButton", LinkButton);
}

Routine EventChangePage::firstRun() {
    // A `Next` button keeps the state it has.
    if (ButtonType == eBtnType::Prev) {
        setControlState(false);
    }
    return {};
}

Routine EventChangePage::play(Handle<SceneObject>) {
    const InputBlock block;
    SESetting(true, eSE::SE_003_Dicede).play();
    co_return;
}

void EventChangePage::setControlState(bool active) {
    object().get<platform::Button>()->setAvailable(active);
}

void CreditChangeSceneSetting::describe(Fields& fields) {
    fields("TargetMysteryID", TargetMysteryID)("ChangeScene", ChangeScene);
}

void CreditChangeSceneSetting::created() {
    envData_ = progressInSelectedSlot(TargetMysteryID);
    if (!envData_) {
        Debug::LogError("EmvDataNULL!! : {}", TargetMysteryID);
    }
    // Replaces whatever `describe` has read into the field, so the check below is of this object's
    // own component.
    ChangeScene = object().get<EventChangeScene>();
    if (!ChangeScene) {
        Debug::LogError("EventChangeScene NULL!!");
    }
    setup();
}

void CreditChangeSceneSetting::setup() {
    // Runs at creation and on each enabling. If the save data or the scene change is missing, the
    // object stays as it is.
    if (envData_ && ChangeScene && envData_->IsNewClear) {
        object().setActiveWithChildren(false);
    }
}

void CreditButtonSetting::describe(Fields& fields) {
    fields("TermsClearMystery", TermsClearMystery);
}

void CreditButtonSetting::enabled() {
    // Without the mediator there is no progress to ask for, and the button stays as it is. A
    // missing record, by contrast, hides it just as an uncleared mystery does.
    if (!SaveDataMediator::isInstance()) {
        return;
    }
    const auto progress = progressInSelectedSlot(TermsClearMystery);
    if (!progress || !progress->IsClear) {
        object().setActiveWithChildren(false);
    }
}

} // namespace casebook
