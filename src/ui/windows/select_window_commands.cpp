/*
 * Commands around the one shared SelectWindow. EventSelectWindow does the whole job: it asks,
 * waits, takes the window down and then runs the chosen commands. The other two split it:
 * EventSetSelectWindow loads the question and the lists, and EventChangeSelectWindow shows or
 * hides the window together with the input block and the mask.
 */
#include "ui/windows/select_window_commands.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/until_found.h"
#include "frame/overlays/mask.h"
#include "platform/controls/control.h"
#include "ui/windows/select_window.h"

namespace casebook {

void EventSelectWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsSheetOn", IsSheetOn)("MessageID", MessageID)("YesEvents", YesEvents)("NoEvents", NoEvents);
}

Routine EventSelectWindow::firstRun() {
    co_await until(SelectWindow::isInstance);
    co_await until(BlockAllIcon::isInstance);
}

Routine EventSelectWindow::play(Handle<SceneObject>) {
    co_await ask();
    // By now ask() has hidden the window and dropped its block, so the commands may use both
    // again. The chosen list is copied, so the loop does not depend on the member while they run.
    for (const auto commands = isYesTouch_ ? YesEvents : NoEvents; const auto& command : commands) {
        co_await runCommand(object(), command);
    }
}

Routine EventSelectWindow::ask() {
    const InputBlock block;
    const auto window = SelectWindow::Instance();
    // Cleared for each question, or the previous answer would end the wait at once.
    isYesTouch_ = isNoTouch_ = false;
    window->setMessage(MessageID);
    // The callbacks only set a flag; the work is done here, after the wait.
    window->setDelegate({this, &EventSelectWindow::yesCallBack}, {this, &EventSelectWindow::noCallBack});
    window->setActive(true);
    window->setSheetActive(IsSheetOn);
    window->takeBlock();

    co_await until([this] { return isYesTouch_ || isNoTouch_; });

    // All of this happens while the block above still holds, as it lasts to the end of ask().
    window->resetDelegate();
    window->setActive(false);
    window->clearEvent();
    window->returnBlock();
}

void EventSetSelectWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("MessageID", MessageID)("YesEvents", YesEvents)("NoEvents", NoEvents);
}

Routine EventSetSelectWindow::firstRun() {
    co_await untilFound(&SelectWindow::isInstance, "SelectWindow Instance NULL");
    co_await until(BlockAllIcon::isInstance);
}

Routine EventSetSelectWindow::play(Handle<SceneObject>) {
    const InputBlock block;
    const auto window = SelectWindow::Instance();
    window->setMessage(MessageID);
    window->setEvent(YesEvents, NoEvents);
    // The window is not activated here: it has the block for one frame, and the lists stay loaded
    // for a later command.
    window->takeBlock();
    co_await nextFrame();
    window->returnBlock();
}

void EventChangeSelectWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsEnable", IsEnable)("IsEventClear", IsEventClear)("MaskSet", MaskSet);
    fields("IsRemovePrevBlockPos", IsRemovePrevBlockPos);
}

Routine EventChangeSelectWindow::firstRun() {
    co_await untilFound(&SelectWindow::isInstance, "SelectWindow Instance NULL");
    co_await untilFound(&Mask::isInstance, "Masks Instance NULL");
}

Routine EventChangeSelectWindow::play(Handle<SceneObject>) {
    const auto window = SelectWindow::Instance();
    // Unlike the scoped InputBlock, this outlasts the routine: after showing, input stays blocked
    // until something lowers it.
    blockInput(IsEnable);
    if (IsEnable) {
        window->takeBlock();
    } else if (IsRemovePrevBlockPos) {
        window->returnBlock();
    }
    Mask::apply(MaskSet);
    if (IsEventClear) {
        window->clearEvent();
    }
    window->setActive(IsEnable);
    co_await nextFrame();
}

} // namespace casebook
