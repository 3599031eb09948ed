/*
 * Runs the return icon, from the tap to the cancelled question. A tap plays the events that were
 * pushed on the icon's stack, and a yes in the select window plays a list put together for the
 * current question. EventCancelQuestion, when played, raises the cancel flag on QuestionModeTop.
 */
#include "deduction/questions/widgets/question_mode_return.h"

#include "deduction/questions/question_mode_top.h"
#include "frame/clips.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "platform/controls/button.h"
#include "ui/windows/select_window_commands.h"

namespace casebook {

void QuestionModeReturn::describe(Fields& fields) {
    fields("ReturnIcon", ReturnIcon)("returnEvents", returnEvents);
}

Routine QuestionModeReturn::firstRun() {
    bindTaps(*ReturnIcon->get<platform::Button>());
    questionSelWindow = returnEvents->getInTree<EventSetSelectWindow>();
    ReturnEvents = listNamed("ReturnEvent");
    ReturnYesEvent = listNamed("YesEvent_Prev");
    ReturnYesEventAfter = listNamed("YesEvent_After_CancelAutoEvent");
    // This pushes ReturnEvents, so it has to come after the lists are read.
    setupQuestionReturn();
    return {};
}

// Goes through all holders without stopping, so the last one of that name wins. Without a match
// the list is empty.
EventList QuestionModeReturn::listNamed(std::string_view name) const {
    EventList last;
    for (const auto& holder : returnEvents->getAllInTree<EventAutoPlay>()) {
        if (holder->name() == name) {
            last = holder->AutoEvents;
        }
    }
    return last;
}

void QuestionModeReturn::setupQuestionReturn() const {
    ReturnIcon->get<EventAutoPlayStack>()->pushEvents(ReturnEvents);
}

void QuestionModeReturn::setQuestionYesEvent(const EventList& events) const {
    EventList& yes = questionSelWindow->YesEvents;
    // Assigning first drops the commands of the question before. With 2 commands in front, 3 from
    // the question and 1 behind, a yes then holds 6 in that order, however often this is called.
    yes = ReturnYesEvent;
    yes.insert(yes.end(), events.begin(), events.end());
    yes.insert(yes.end(), ReturnYesEventAfter.begin(), ReturnYesEventAfter.end());
}

void QuestionModeReturn::setShowQuestionReturnIcon(bool show) const {
    playClip(ReturnIcon, show ? "return_in" : "return_out");
}

Routine QuestionModeReturn::waitQuestionReturnIconAnime() const {
    return untilClipEnds(ReturnIcon);
}

void QuestionModeReturn::setStateQuestionReturnIcon(platform::ControlState state) const {
    ReturnIcon->get<platform::Button>()->setState(state);
}

Routine EventCancelQuestion::play(Handle<SceneObject>) {
    QuestionModeTop::instance()->setQuestionCancel(true);
    co_await nextFrame();
}

} // namespace casebook
