#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class EvaluationRankObj;

/// Shows the chosen rank of a rank display, an `EvaluationRankObj`.
class EventShowForcusObj final : public EventItemBase {
public:
    Handle<EvaluationRankObj> RankObjs;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
