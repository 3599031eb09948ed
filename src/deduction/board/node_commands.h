#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

// What a tap on a node of the board plays.
namespace casebook {

/// Disables the tab menu, sounds, and plays another command.
class EventNodeSelectBase : public EventItemBase {
public:
    Handle<EventItemBase> Event;
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

protected:
    explicit EventNodeSelectBase(eSE sound) : SE(true, sound) {}
};

class EventQuestionSelect final : public EventNodeSelectBase {
public:
    EventQuestionSelect() : EventNodeSelectBase(eSE::SE_003_Dicede) {}
};

class EventCriminalSelect final : public EventNodeSelectBase {
public:
    EventCriminalSelect() : EventNodeSelectBase(eSE::SE_001_LDicede) {}
};

/// Loads the yes/no window with the board's own question and a list for each button, but does not show it.
class EventQuestionSetSelectWindow final : public EventItemBase {
public:
    static constexpr int MessageID = 4503;

    EventList YesEvents;
    EventList NoEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;
};

} // namespace casebook
