#pragma once

#include "frame/events/event_item_base.h"
#include "frame/service.h"

namespace casebook {

/// Tells the player that the game is waiting for something.
class ConnectionWindow final : public Service<ConnectionWindow> {
public:
    void setShow(bool isShown) { object().setActiveWithChildren(isShown); }

private:
    Routine firstRun() override;
};

class EventConnectionWindow final : public EventItemBase {
public:
    bool Show = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
