/*
 * Plays one tutorial page: places the borrowed block plane, fills and shows the window with its
 * arrows, lets the window's minimum time pass, then shows the send icon and waits for a tap before
 * hiding the page. The arrows go each time, while the body may stay up for the next page. Without
 * a tutorial window the command logs a warning and ends.
 */
#include "ui/windows/event_set_tutorial_window.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "frame/events/title/event_title_button.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "ui/windows/end_window.h"

namespace casebook {
namespace {

/// Just behind the title icon when that is near enough to shut out the back key, or else in front of everything.
float blockDepth() {
    constexpr float front = -299.5f;
    const auto icon = MainSetting::getTitleIcon();
    // A greater depth lies farther back. An icon at -290 gives -289, which is in front of -275 and
    // is used; one at -270 gives -269, so the front value is taken and the icon is covered too.
    const float behindIcon = icon ? icon->object().depth() + 1 : front;
    return behindIcon < EndWindow::backKeyDepth ? behindIcon : front;
}

} // namespace

void EventSetTutorialWindow::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("WindowPos", WindowPos)("IsHiddenWindow", IsHiddenWindow)("MessageID", MessageID);
    fields("ArrowParams", ArrowParams);
}

void EventSetTutorialWindow::created() {
    waitTouchEvent_ = addHelper<EventWaitTouch>(object());
}

Routine EventSetTutorialWindow::play(Handle<SceneObject>) {
    // Declared before the block, so it is destroyed after it, at the early return as well.
    const BorrowedBlockPlane plane;
    plane->setDepth(blockDepth());
    const InputBlock block;

    const auto holder = MainSetting::getTutorialWindow();
    const auto window = holder ? holder->get<TutorialWindow>() : nullptr;
    if (!window) {
        Debug::LogWarning("Tutorial Window NULL");
        co_return;
    }
    showPage(*window);
    // Zero or less skips the wait. The touch command starts only once this time has passed.
    if (window->WaitInput > 0) {
        co_await waitSeconds(window->WaitInput);
    }
    window->showSendIcon(true);
    co_await runCommand(object(), waitTouchEvent_);
    SESetting(true, eSE::SE_003_Dicede).play();
    hidePage(*window);
}

void EventSetTutorialWindow::showPage(TutorialWindow& window) const {
    window.object().setActive(true);
    window.setWindowParam(MessageID, WindowPos);
    window.showWindow(true);
    // The window's arrow i takes the i-th parameter; an empty list shows none.
    for (int i = 0; i < std::ssize(ArrowParams); ++i) {
        window.setArrowParam(i, ArrowParams[i]);
        window.showArrow(i, true);
    }
}

void EventSetTutorialWindow::hidePage(TutorialWindow& window) const {
    window.showSendIcon(false);
    if (IsHiddenWindow) {
        window.showWindow(false);
    }
    // Hides just the arrows that this page showed, by the same indices.
    for (int i = 0; i < std::ssize(ArrowParams); ++i) {
        window.showArrow(i, false);
    }
}

} // namespace casebook
