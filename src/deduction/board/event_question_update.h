#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class QuestionSetting;
class TermsChecker;

/// Brings the board up to its terms before the player's eyes: clears nodes, then shows new ones, then levels them up.
/// It never hides a node, and raises one by at most one level a play.
class EventQuestionUpdate final : public MainObjBase {
public:
    /// Each has a node on or below it.
    std::vector<Handle<SceneObject>> QuestionObjs;
    SESetting unLockSE_{true, eSE::SE_019_};
    SESetting criminalSE_{true, eSE::SE_084_};
    SESetting appearSE_{true, eSE::SE_081_};
    SESetting lvUpInSE_{true, eSE::SE_081_};
    SESetting lvUpOutSE_{true, eSE::SE_080_};
    /// Seconds before each production, if it has anything to show.
    float unLockAnimeWaitTime_ = 0.5f;
    float appearAnimeWaitTime_ = 1;
    float lvUpAnimeWaitTime_ = 0.5f;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

private:
    using Nodes = std::vector<Handle<QuestionSetting>>;

    void created() override;

    Routine playUnlockAnime(Nodes nodes);
    Routine revealCriminal(Handle<QuestionSetting> node);
    Routine playAppearAnime(Nodes nodes);
    Routine playLvUpAnime(Nodes nodes);

    bool isCleared(const QuestionSetting& node) const;

    Nodes questions_;
    Handle<TermsChecker> checker_;
};

} // namespace casebook
