#pragma once

#include "frame/events/screens/event_change_button_base.h"

namespace casebook {

class EventAutoPlay;
class EventChangeSelectWindow;
class MysterySetting;

/// The start menu's Start. For a case in progress it first asks whether to throw that progress away.
class EventMysteryStart final : public EventChangeButtonBase {
public:
    Handle<EventAutoPlay> GotoMainFileEvent;
    /// After a yes. The menu is hidden while the question is asked.
    Handle<EventAutoPlay> RestartMainFileEvent;
    /// After a no.
    Handle<EventAutoPlay> BackToTopEvent;
    /// Shows the window. Its `IsEventClear` must be off, for the two lists are in the window by then.
    Handle<EventChangeSelectWindow> EnableSelectWindowEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void setSelectMystery(Handle<MysterySetting> entry) { selMystery_ = std::move(entry); }

private:
    void created() override;
    Routine firstRun() override;
    Routine askWhetherToRestart();

    Handle<MysterySetting> selMystery_;
};

/// Forgets the selected case's play in progress, so that it next starts from scratch. What it has won stays.
class EventInitSaveData final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
