/*
 * Turns a share of correct answers into a rank, notes it in the case's progress and plays the
 * rank's display, then its comment. The share has to arrive through `setCollectPercent` before
 * `play`, which chooses the award once and uses it for both the progress and the show.
 */
#include "deduction/evaluation/event_evaluation_rank.h"

#include "frame/clips.h"
#include "platform/world/children.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {
namespace {

/// The case list shows `PrevRank`, and celebrates when `Rank` is above it. Both are stored at once, so that the
/// rank lands in the store together with the case's clear bit, whichever of this and the save command runs first.
void recordRank(SaveMysteryEnvData& progress, eRank rank) {
    // The old `Rank` must be copied before it is replaced below. With both at B, a new A leaves B
    // and A, a rise; another A then makes both A, and the rise is gone.
    if (progress.PrevRank < rank) {
        progress.setPrevRank(progress.Rank, true);
    }
    progress.setRank(rank, true);
}

Routine reveal(Handle<SceneObject> object, std::string clip) {
    object->setActiveWithChildren(true);
    co_await playWholeClip(object, clip);
}

} // namespace

// The share is not among the fields: it comes at run time from the judge.
void EventEvaluationRank::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("RankAA_Obj", RankAA_Obj)("RankA_Obj", RankA_Obj)("RankB_Obj", RankB_Obj)("RankC_Obj", RankC_Obj);
    fields("RankAA_CommentObj", RankAA_CommentObj)("RankA_CommentObj", RankA_CommentObj);
    fields("RankB_CommentObj", RankB_CommentObj)("RankC_CommentObj", RankC_CommentObj);
    fields("RankAALine", RankAALine)("RankALine", RankALine)("RankBLine", RankBLine);
    fields("RankSE", RankSE)("RankCommentSE", RankCommentSE)("RankCommentAppearTime", RankCommentAppearTime);
}

void EventEvaluationRank::created() {
    platform::deactivateTrees({RankAA_Obj, RankA_Obj, RankB_Obj, RankC_Obj});
    platform::deactivateTrees({RankAA_CommentObj, RankA_CommentObj, RankB_CommentObj, RankC_CommentObj});
}

EventEvaluationRank::Award EventEvaluationRank::chooseAward() const {
    if (collectPercent_ >= RankAALine) {
        return {eRank::AA, RankAA_Obj, RankAA_CommentObj};
    }
    if (collectPercent_ >= RankALine) {
        return {eRank::A, RankA_Obj, RankA_CommentObj};
    }
    if (collectPercent_ >= RankBLine) {
        return {eRank::B, RankB_Obj, RankB_CommentObj};
    }
    return {eRank::C, RankC_Obj, RankC_CommentObj};
}

Routine EventEvaluationRank::play(Handle<SceneObject>) {
    const Award award = chooseAward();
    // Without progress data the rank is still shown, just not recorded.
    if (const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData()) {
        recordRank(*progress, award.rank);
    }
    RankSE.play();
    co_await reveal(award.display, "clear_rank");
    co_await waitSeconds(RankCommentAppearTime);
    RankCommentSE.play();
    co_await reveal(award.comment, "clear_comment");
}

} // namespace casebook
