/*
 * Calls showForcusObj on RankObjs, which has to be set, and lets one frame pass before it ends.
 */
#include "frame/events/presentation/event_show_forcus_obj.h"

#include "deduction/evaluation/evaluation_rank_obj.h"

namespace casebook {

void EventShowForcusObj::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("RankObjs", RankObjs);
}

Routine EventShowForcusObj::play(Handle<SceneObject>) {
    RankObjs->showForcusObj();
    co_await nextFrame();
}

} // namespace casebook
