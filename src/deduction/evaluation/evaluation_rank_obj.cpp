/*
 * Hides four rank displays at creation and shows the one selected by `forcusRank` on request.
 */
#include "deduction/evaluation/evaluation_rank_obj.h"

#include "platform/world/children.h"

namespace casebook {

void EvaluationRankObj::describe(Fields& fields) {
    fields("RankS_Obj", RankS_Obj)("RankA_Obj", RankA_Obj)("RankB_Obj", RankB_Obj)("RankC_Obj", RankC_Obj);
    fields("forcusRank", forcusRank);
}

void EvaluationRankObj::created() {
    platform::deactivateTrees({RankS_Obj, RankA_Obj, RankB_Obj, RankC_Obj});
}

void EvaluationRankObj::showForcusObj() const {
    // Follows the order of `RankType`, lowest first, because its value is the index; `at` throws
    // on a value outside it.
    const std::array byRank{RankC_Obj, RankB_Obj, RankA_Obj, RankS_Obj};
    byRank.at(static_cast<size_t>(forcusRank))->setActiveWithChildren(true);
}

} // namespace casebook
