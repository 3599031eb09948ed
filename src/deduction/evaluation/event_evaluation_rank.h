#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"
#include "save/slots/rank.h"

namespace casebook {

/// Awards the rank for the share that the judge has handed it, and shows the rank and then its comment. The rank is
/// set as soon as it is played, but stored only by the next `EventChangeSaveMysteryData`.
class EventEvaluationRank final : public EventItemBase {
public:
    // Each has the clip "clear_rank".
    Handle<SceneObject> RankAA_Obj;
    Handle<SceneObject> RankA_Obj;
    Handle<SceneObject> RankB_Obj;
    Handle<SceneObject> RankC_Obj;
    // Each has the clip "clear_comment".
    Handle<SceneObject> RankAA_CommentObj;
    Handle<SceneObject> RankA_CommentObj;
    Handle<SceneObject> RankB_CommentObj;
    Handle<SceneObject> RankC_CommentObj;
    // The least share for each rank. They are floats like the share itself, so 9 of 10 reaches 0.9.
    float RankAALine = 1;
    float RankALine = 0.9f;
    float RankBLine = 0.7f;
    SESetting RankSE;
    SESetting RankCommentSE;
    /// Seconds between the rank and its comment.
    float RankCommentAppearTime = 0.5f;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void setCollectPercent(float percent) { collectPercent_ = percent; }

private:
    struct Award {
        eRank rank;
        Handle<SceneObject> display;
        Handle<SceneObject> comment;
    };

    void created() override;
    Award chooseAward() const;

    float collectPercent_ = 0;
};

} // namespace casebook
