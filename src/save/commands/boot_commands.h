#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Plays its list once in the life of an installation.
class EventPlayFirstBoot final : public EventItemBase {
public:
    EventList FirstBootEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

/// Holds the place of a notice about a new release. It only waits a frame, and never plays its list.
class EventPlayVU final : public EventItemBase {
public:
    EventList VUEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

} // namespace casebook
