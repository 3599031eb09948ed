#include "deduction/evaluation/evaluation_rank_obj.h"

namespace casebook {

void EvaluationRankObj::describe(Fields& fields) {
    fields("RankS_Obj", RankS_Obj)("RankA_Obj", RankA_Obj)("RankB_Obj", RankB_Obj)("RankC_Obj", RankC_Obj);
    fields("forcusRank", forcusRank);
}

void EvaluationRankObj::created() {
    for (const auto& each : rankObjects()) {
        if (each) {
            each->setActiveWithChildren(false);
        }
    }
}

void EvaluationRankObj::showForcusObj() const {
    rankObjects().at(static_cast<size_t>(forcusRank))->setActiveWithChildren(true);
}

void EventShowForcusObj::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("RankObjs", RankObjs);
}

Routine EventShowForcusObj::play(Handle<SceneObject>) {
    RankObjs->showForcusObj();
    co_await nextFrame();
}

} // namespace casebook
