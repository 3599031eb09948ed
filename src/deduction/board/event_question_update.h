#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class QuestionSetting;
class TermsChecker;

/// Brings the board up to its terms before the player's eyes: clears nodes, then shows new ones, then levels them up.
/// It never hides a node, and raises one by at most one level a play.
class EventQuestionUpdate final : public MainObjBase {
public:
    /// Each has a node on or below it.
    std::vector<Handle<SceneObject>> QuestionObjs;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

private:
    using Nodes = std::vector<Handle<QuestionSetting>>;

    void created() override;

    Routine playUnlockAnime(Nodes nodes);
    Routine playAppearAnime(Nodes nodes);
    Routine playLvUpAnime(Nodes nodes);

    bool isCleared(const QuestionSetting& node) const;

    Nodes questions_;
    Handle<TermsChecker> checker_;
};

} // namespace casebook
