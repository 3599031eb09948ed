#pragma once

#include "frame/sound/se_setting.h"

namespace casebook {

/// The titles with which question mode opens and closes. Input is blocked at its full depth while one plays.
class QuestionModeShowing final : public Component {
public:
    enum class eAnimType { Start, End };

    /// Each has the tweens "qmode_title_in" and "qmode_title_out".
    Handle<SceneObject> startQuestionModeTitle;
    Handle<SceneObject> endQuestionModeTitle;
    /// Seconds from the start of the out tween to its sound.
    float WaitOutSEPlayTime = 0.8f;
    SESetting questionModeInSE_{true, eSE::SE_055_};
    SESetting questionModeOutSE_{true, eSE::SE_056_};

    void describe(Fields& fields) override;

    Routine startQuestionMode() { return playQuestionMode(startQuestionModeTitle); }
    Routine endQuestionMode() { return playQuestionMode(endQuestionModeTitle); }

private:
    Routine firstRun() override;
    Routine playQuestionMode(Handle<SceneObject> title);
};

} // namespace casebook
