#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// A display of a rank that is chosen, not earned. All four are hidden at first.
class EvaluationRankObj final : public Component {
public:
    enum class RankType { C, B, A, S };

    Handle<SceneObject> RankS_Obj;
    Handle<SceneObject> RankA_Obj;
    Handle<SceneObject> RankB_Obj;
    Handle<SceneObject> RankC_Obj;
    RankType forcusRank = RankType::C;

    void describe(Fields& fields) override;

    void setForcus(RankType type) { forcusRank = type; }
    void showForcusObj() const;

private:
    void created() override;
};

} // namespace casebook
