#pragma once

#include "frame/sound/se_setting.h"

namespace casebook {

/// The banners that give the verdict on an answer. Each routine ends with its clip, and a shown banner stays.
class CollectShowing final : public Component {
public:
    /// Right after a miss, wrong, right at the first try.
    enum class eCollectType { Collect, Incollect, PerfectCorrect };

    /// Has the clips "answer_in2" and "answer_out".
    Handle<SceneObject> perfectCorrect;
    /// These have "answer_in1" and "answer_out".
    Handle<SceneObject> correct;
    Handle<SceneObject> incorrect;
    SESetting correctSE_{true, eSE::SE_044_};
    SESetting incorrectSE_{true, eSE::SE_045_};

    void describe(Fields& fields) override;

    Routine playShowCorrectAnime(bool show);
    Routine playShowIncorrectAnime(bool show);
    Routine playShowVCorrectAnime(bool show);

private:
    Routine firstRun() override;
};

} // namespace casebook
