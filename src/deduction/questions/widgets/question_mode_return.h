#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
enum class ControlState;
}

namespace casebook {

class EventSetSelectWindow;

/// The icon by which the player leaves a question, after answering yes to a question of its own.
class QuestionModeReturn final : public Component {
public:
    /// A button with an `EventAutoPlayStack`, and the clips "return_in" and "return_out".
    Handle<SceneObject> ReturnIcon;
    /// Below it are one `EventSetSelectWindow` and three lists: "ReturnEvent" for a tap, and "YesEvent_Prev" and
    /// "YesEvent_After_CancelAutoEvent", which stand before and after a question's own commands for a yes.
    Handle<SceneObject> returnEvents;

    void describe(Fields& fields) override;

    /// Makes the icon good for one more tap.
    void setupQuestionReturn() const;
    void setQuestionYesEvent(const EventList& events) const;

    void setShowQuestionReturnIcon(bool show) const;
    Routine waitQuestionReturnIconAnime() const;
    void setStateQuestionReturnIcon(platform::ControlState state) const;

private:
    Routine firstRun() override;
    EventList listNamed(std::string_view name) const;

    EventList ReturnEvents;
    EventList ReturnYesEvent;
    EventList ReturnYesEventAfter;
    Handle<EventSetSelectWindow> questionSelWindow;
};

/// Ends the open question without a judgement.
class EventCancelQuestion final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
