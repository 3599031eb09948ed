#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Makes whole trees of objects untouchable or touchable, active or not.
class EventChangeCollider final : public EventItemBase {
public:
    std::vector<Handle<SceneObject>> HideObjs;
    std::vector<Handle<SceneObject>> ShowObjs;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    static void enable(const std::vector<Handle<SceneObject>>& objs, bool en);
};

} // namespace casebook
