#pragma once

#include "frame/scenes/case/main_state_change.h"

namespace casebook {

class EventAutoPlay;

/// Switches the timed search on or off. Nothing else does, not even leaving the case.
class EventSetSearchCriminalMode final : public EventItemBase {
public:
    bool IsEnable = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// On the button "reply_button" of the timed search: plays its list, unless the time has run out.
class EventReply final : public EventItemBase {
public:
    Handle<EventAutoPlay> AutoEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// The spot's button to the questions. It hides itself during the timed search.
class EventChangeQuestionScene final : public MainStateChange {
    void enabled() override;
    Routine firstRun() override;
};

} // namespace casebook
