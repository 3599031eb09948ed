#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_data.h"

namespace casebook {

/// Named tweens, and the object in whose tree they are looked for.
struct TweenObj {
    Handle<SceneObject> Target;
    std::vector<std::string> EventNames;
    bool UseCache = false;
    /// Holds back the later targets too.
    float Delay = 0;

    void describe(Fields& fields);
};

/// Starts named tweens. Sounds that are still to come end with the command's object.
class EventPlayTween final : public EventItemBase {
public:
    std::vector<TweenObj> tweenTarget;
    bool WaitEvent = true;
    std::vector<SEData> SEDatas;
    bool IsForceActive = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine startTweens(TweenObj entry);
};

/// Starts the tweens of these names on the object and on all below it, active or not.
void playTweensInTree(const SceneObject& root, const std::vector<std::string>& names);

} // namespace casebook
