#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Sets the speed of game time, until something else does. By default it pauses the game.
class EventChangeTimeScale final : public EventItemBase {
public:
    float Scale = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
