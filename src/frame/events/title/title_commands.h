#pragma once

#include "frame/events/event_item_base.h"
#include "platform/controls/button.h"

namespace casebook {

/// Sets the state of the title icon's button.
class EventChangeStateTitleButton final : public EventItemBase {
public:
    platform::ControlState State = platform::ControlState::Disabled;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Moves the input block to its depth for talks, just behind the title icon.
class EventSetTitleBtnBlockPos final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
