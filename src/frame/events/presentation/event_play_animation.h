#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// A clip, and the object whose clip player plays it.
struct AnimObj {
    Handle<SceneObject> Target;
    std::string AnimName;
    bool IsCrossFade = false;
    bool UseCache = false;

    void describe(Fields& fields);
};

/// A sound that comes some seconds after the clips have started.
struct DelaySEParam {
    float Delay = 0;
    SESetting SE;

    void describe(Fields& fields);
};

/// Activates objects and plays their clips. Sounds that are still to come end with the command's object.
class EventPlayAnimation final : public EventItemBase {
public:
    std::vector<AnimObj> AnimTarget;
    bool WaitAnimationEvent = true;
    SESetting PlayWithAnimSE;
    std::vector<DelaySEParam> DelaySE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
