/*
 * Plays a title of question mode in and straight out again, with a sound for each half. The title
 * is active just for that time, and the input block is changed before it wakes and set up again
 * after it sleeps.
 */
#include "deduction/questions/widgets/question_mode_showing.h"

#include "dialogue/talk/stage/talk_resources.h"
#include "frame/log/debug.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"
#include "platform/world/children.h"

namespace casebook {
namespace {

// The result tells the caller whether there is a tween to wait for. Without one a warning is
// logged, and that half is skipped with its sound.
bool startTween(const Handle<SceneObject>& title, std::string_view name) {
    const bool hasIt = platform::playNamedTween(title, name);
    if (!hasIt) {
        Debug::LogWarning("TweenEvent None : {} ", name);
    }
    return hasIt;
}

} // namespace

void QuestionModeShowing::describe(Fields& fields) {
    fields("startQuestionModeTitle", startQuestionModeTitle)("endQuestionModeTitle", endQuestionModeTitle);
    fields("WaitOutSEPlayTime", WaitOutSEPlayTime);
    fields("questionModeInSE_", questionModeInSE_)("questionModeOutSE_", questionModeOutSE_);
}

Routine QuestionModeShowing::firstRun() {
    platform::deactivateTrees({startQuestionModeTitle, endQuestionModeTitle});
    return {};
}

Routine QuestionModeShowing::playQuestionMode(Handle<SceneObject> title) {
    if (!title) {
        co_return;
    }
    const auto isAtRest = [&] { return !platform::isTweening(title); };
    TalkResources::Instance()->resetBlockPos();
    title->setActiveWithChildren(true);
    if (startTween(title, "qmode_title_in")) {
        questionModeInSE_.play();
        co_await until(isAtRest);
    }
    if (startTween(title, "qmode_title_out")) {
        // This wait runs alongside the tween. With 0.8 seconds and a tween of 1.2, the sound comes
        // at 0.8 and the title rests 0.4 later.
        co_await waitSeconds(WaitOutSEPlayTime);
        questionModeOutSE_.play();
        co_await until(isAtRest);
    }
    title->setActiveWithChildren(false);
    TalkResources::Instance()->setupBlockPos();
}

} // namespace casebook
