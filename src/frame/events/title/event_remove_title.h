#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class EventChangeScene;

/// The return to the title. Behind the case's cover it hurries all that runs to its end, drops what was not saved, and
/// changes the scene.
class EventRemoveTitle final : public EventItemBase {
public:
    Handle<EventChangeScene> ChangeScene;
    SESetting SE{true, eSE::SE_003_Dicede};

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
