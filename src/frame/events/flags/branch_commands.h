#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Plays one command for some cases, and another for the rest.
class EventSelectIDCheck final : public EventItemBase {
public:
    std::vector<int> MysteryIDs{0};
    Handle<EventItemBase> SuccessEvent;
    Handle<EventItemBase> FailedEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

/// Plays the command for this edition of the game.
class EventBranchPackage final : public EventItemBase {
public:
    Handle<EventItemBase> WorldWideStarter;
    Handle<EventItemBase> JPNStarter;
    Handle<EventItemBase> JPNComplete;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Handle<EventItemBase> commandOfEdition() const;
};

} // namespace casebook
