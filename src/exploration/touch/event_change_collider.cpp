/*
 * Switches the box colliders of whole object trees off and on, and finishes without waiting.
 */
#include "exploration/touch/event_change_collider.h"

#include "platform/world/box_collider.h"

namespace casebook {

void EventChangeCollider::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("HideObjs", HideObjs)("ShowObjs", ShowObjs);
}

Routine EventChangeCollider::play(Handle<SceneObject>) {
    // Hiding comes first, so an object in both lists ends up enabled.
    enable(HideObjs, false);
    enable(ShowObjs, true);
    co_return;
}

void EventChangeCollider::enable(const std::vector<Handle<SceneObject>>& objs, bool en) {
    for (const auto& each : objs) {
        if (!each) {
            continue;
        }
        // Inactive children are included, so they already have the right state when they are
        // activated later.
        for (const auto& collider : each->getAllInTree<platform::BoxCollider>(Include::Inactive)) {
            collider->setEnabled(en);
        }
    }
}

} // namespace casebook
