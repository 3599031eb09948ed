/*
 * Slides the reset icon in and out and carries the player's request to start over. A tap does not
 * set the request itself: it runs the list of ResetEvent, whose operator sets the flag through
 * QuestionModeTop, and the chain polls it from there.
 */
#include "deduction/questions/widgets/question_chain_reset.h"

#include "deduction/questions/question_mode_top.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "platform/controls/button.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"

namespace casebook {

void QuestionChainReset::describe(Fields& fields) {
    fields("ResetButtonIcon", ResetButtonIcon)("ResetEvent", ResetEvent)("SE", SE);
}

void QuestionChainReset::created() {
    ResetButtonIcon->get<platform::Button>()->setHandler({this, &QuestionChainReset::resetEvent});
}

void QuestionChainReset::resetEvent(platform::Control&) {
    SE.play();
    runList(ResetEvent->AutoEvents);
}

void QuestionChainReset::startSlideIn() {
    // Cleared before the icon comes in, so that a request from an earlier showing cannot reset
    // this one.
    bResetChain = false;
    platform::playNamedTween(ResetButtonIcon, "reselect_in");
}

// The flag is left alone, so a request can still be read while the icon leaves.
void QuestionChainReset::startSlideOut() const {
    platform::playNamedTween(ResetButtonIcon, "reselect_out");
}

bool QuestionChainReset::isEndAnimation() const {
    return !platform::isTweening(object());
}

void QuestionChainReset::setStateButton(platform::ControlState state) const {
    ResetButtonIcon->get<platform::Button>()->setState(state);
}

Routine QuestionChainResetOperator::play(Handle<SceneObject>) {
    QuestionModeTop::instance()->setResetChain(true);
    co_await nextFrame();
}

} // namespace casebook
