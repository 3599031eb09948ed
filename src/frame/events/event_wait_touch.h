#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// Waits for one tap anywhere but on the title icon or the yes/no window. A widget that needs one adds it with
/// `addHelper`.
class EventWaitTouch : public EventItemBase {
public:
    SESetting TouchSE;
    /// Lets the end of a drag count as a tap.
    bool bIgnoreTap = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Whether the game is waiting for the player in this way.
    static bool isAnyWaiting();

protected:
    /// Makes `isAnyWaiting` true for as long as it lives.
    static Counted waiting();

private:
    bool countsAsTap(Vec2 pressed, Vec2 released) const;
};

} // namespace casebook
