#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class CreditSetting;
class EventChangeScene;
class SaveMysteryEnvData;

/// The command of a page button in the credits. It only sounds: the pages keep in step with the music.
class EventChangePage final : public EventItemBase {
public:
    enum class eBtnType { Next, Prev };

    eBtnType ButtonType = eBtnType::Next;
    Handle<CreditSetting> Credit;
    Handle<EventChangePage> LinkButton;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void setControlState(bool active);

private:
    Routine firstRun() override;
};

/// Hides the button that leaves the credits while a mystery is newly cleared, so that they run to their end.
class CreditChangeSceneSetting final : public Component {
public:
    int TargetMysteryID = 2;
    /// Always the one on the same object.
    Handle<EventChangeScene> ChangeScene;

    void describe(Fields& fields) override;

    void setup();

private:
    void created() override;
    void enabled() override { setup(); }

    std::shared_ptr<SaveMysteryEnvData> envData_;
};

/// Hides its button until a mystery is cleared in the selected slot.
class CreditButtonSetting final : public Component {
public:
    int TermsClearMystery = 0;

    void describe(Fields& fields) override;

private:
    void enabled() override;
};

} // namespace casebook
