#pragma once

#include "frame/events/event_item_base.h"
#include "frame/events/screens/bgm_stop_event.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// The base of the commands that switch between screens, which are groups of objects with buttons. Its helpers pass
/// over an empty group.
class EventChangeButtonBase : public EventItemBase {
public:
    SESetting SE;
    BGMStopEvent BGMStop;
    platform::Color FadeColor = platform::black;

    void describe(Fields& fields) override;

    /// Within one routine, use `InputBlock`.
    static void blockAllIcon(bool enable);
    void playSE() const { SE.play(); }
    /// Waits until there is a mask.
    static Routine getMask();

    /// Activates the whole group and switches its buttons on.
    static void setEnableButtons(const Handle<SceneObject>& group);
    /// Switches the group's active buttons off; they keep their look.
    static void setDisableButtons(const Handle<SceneObject>& group, bool hidden);
    /// Puts the group's active buttons into the normal or the disabled state, which shows.
    static void setActiveBttons(const Handle<SceneObject>& group, bool active);
    /// The same for the object's own button alone.
    static void setActiveBtton(const Handle<SceneObject>& object, bool active);
};

} // namespace casebook
