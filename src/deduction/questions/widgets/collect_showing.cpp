/*
 * Plays the verdict banners in and out, each through a routine that lasts as long as its clip. The
 * banners start inactive. A show wakes the banner's whole tree before the clip, and a hide puts it
 * to sleep once "answer_out" has run.
 */
#include "deduction/questions/widgets/collect_showing.h"

#include "frame/clips.h"
#include "platform/world/children.h"

namespace casebook {
namespace {

Routine showBanner(Handle<SceneObject> banner, std::string clip, SESetting sound) {
    if (banner) {
        sound.play();
        banner->setActiveWithChildren(true);
        co_await playWholeClip(banner, clip);
    }
}

Routine hideBanner(Handle<SceneObject> banner) {
    co_await playWholeClip(banner, "answer_out");
    // Switching it off before the clip's end would cut the exit short.
    if (banner) {
        banner->setActiveWithChildren(false);
    }
}

} // namespace

void CollectShowing::describe(Fields& fields) {
    fields("perfectCorrect", perfectCorrect)("correct", correct)("incorrect", incorrect);
    fields("correctSE_", correctSE_)("incorrectSE_", incorrectSE_);
}

Routine CollectShowing::firstRun() {
    platform::deactivateTrees({perfectCorrect, correct, incorrect});
    return {};
}

Routine CollectShowing::playShowCorrectAnime(bool show) {
    return show ? showBanner(correct, "answer_in1", correctSE_) : hideBanner(correct);
}

Routine CollectShowing::playShowIncorrectAnime(bool show) {
    return show ? showBanner(incorrect, "answer_in1", incorrectSE_) : hideBanner(incorrect);
}

// It shares its sound with the plain correct banner and differs in its entrance clip.
Routine CollectShowing::playShowVCorrectAnime(bool show) {
    return show ? showBanner(perfectCorrect, "answer_in2", correctSE_) : hideBanner(perfectCorrect);
}

} // namespace casebook
