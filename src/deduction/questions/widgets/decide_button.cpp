/*
 * Gathers the buttons of its tree and turns a press on one of them into a flag, which the owner
 * polls with isDecide.
 */
#include "deduction/questions/widgets/decide_button.h"

#include "frame/clips.h"
#include "platform/controls/button.h"

namespace casebook {

void EventSimpleDecideButton::describe(Fields& fields) {
    fields("SE", SE);
}

void EventSimpleDecideButton::created() {
    // The buttons are collected once, so one added to the tree later would get neither the handler
    // nor setCtrlState.
    Btns = object().getAllInTree<platform::Button>();
    for (const auto& button : Btns) {
        button->setHandler({this, &EventSimpleDecideButton::pushButton});
    }
}

void EventSimpleDecideButton::enter() {
    object().setActiveWithChildren(true);
    playClip(object(), "Determination_in");
    // A press left from the last selection would otherwise settle the new one at once.
    setupButton();
}

void EventSimpleDecideButton::leave() {
    playClip(object(), "Determination_out");
}

void EventSimpleDecideButton::pushButton(platform::Control&) {
    bDecide = true;
    SE.play();
}

void EventSimpleDecideButton::setCtrlState(bool active) {
    for (const auto& button : Btns) {
        button->setAvailable(active);
    }
}

} // namespace casebook
