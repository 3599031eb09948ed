/*
 * Shows messages on a belt through a MessageDrawer. draw() and drawNotice() go through all pages,
 * wait for a tap after each and hide the window at the end. drawMessage() and drawMessageByInfo()
 * draw one page, wait for no tap and leave the window up, so the caller has to hide it. A notice
 * also brings the window in front of the fade and holds game time until it is over.
 */
#include "ui/windows/system_window.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "platform/graphics/renderer.h"
#include "ui/windows/end_window.h"

namespace casebook {
namespace {

/// In front of the fade; the input block just in front of that keeps the back key out too.
constexpr float noticeDepth = -297;
constexpr float noticeBlockDepth = -297.5f;

} // namespace

void SystemWindow::describe(Fields& fields) {
    fields("SendSE", SendSE)("WaitInput", WaitInput)("drawer", drawer);
}

// The drawer is still looked for at the first run, among the parts that are active then.
void SystemWindow::afterReading() {
    const auto belt = object().child("belt");
    // becameInstance() uses the belt and its renderer unchecked, so a missing one is reported
    // here.
    if (!belt || !belt->get<platform::Renderer>() ||
        (!drawer && !object().getInTree<MessageDrawer>(Include::Inactive))) {
        throw ContentError("the system window needs a child \"belt\" with a renderer, and a MessageDrawer below it");
    }
}

void SystemWindow::becameInstance() {
    waitTouchEvent = EventItemBase::addHelper<EventWaitTouch>(object());
    beltRenderre = object().child("belt")->get<platform::Renderer>();
    beltRenderre->setEnabled(false);
}

Routine SystemWindow::firstRun() {
    // Only a drawer found here is switched off; one set through the field keeps its state.
    if (!drawer) {
        drawer = object().getInTree<MessageDrawer>();
        drawer->setActive(false);
    }
    return {};
}

Routine SystemWindow::draw(int msg_id) {
    co_await drawPages(getMessageDrawInfo(msg_id));
}

// A notice waits for an open quit window, whose question its block would otherwise close.
Routine SystemWindow::drawNotice(std::vector<MessageDrawInfo> pages) {
    // A message already on show is left to finish first. The quit window may not exist, hence the
    // null test.
    co_await until([this] {
        const auto quitWindow = EndWindow::Instance();
        return !isShowing() && !(quitWindow && quitWindow->isEndWindowOpen());
    });
    const BorrowedBlockPlane plane;
    // At -297.5 the block lies just in front of the window at -297, and well in front of
    // EndWindow::backKeyDepth, -275.
    plane->setDepth(noticeBlockDepth);
    const InputBlock block;
    // Read before the move, since goHome needs the old depth.
    const float homeDepth = object().depth();
    object().setDepth(noticeDepth);
    frameClock().holdTime();
    // Runs however the routine ends, even if it is destroyed halfway, so that the hold on game
    // time is matched by a release. The window may be gone by then, so its depth is restored only
    // if it still exists.
    const Finally goHome([this, homeDepth] {
        if (!isGone()) {
            object().setDepth(homeDepth);
        }
        frameClock().releaseTime();
    });
    co_await drawPages(std::move(pages));
}

Routine SystemWindow::drawPages(std::vector<MessageDrawInfo> pages) {
    setShow(true);
    for (MessageDrawInfo& page : pages) {
        // Each page is moved out of the routine's own list and not used again.
        co_await drawPage(std::move(page));
        co_await waitForSend();
    }
    setShow(false);
}

Routine SystemWindow::drawMessage(int msg_id) {
    setShow(true);
    // Only the first page is drawn. With no pages the window is shown all the same.
    if (const auto pages = getMessageDrawInfo(msg_id); !pages.empty()) {
        co_await drawPage(pages.front());
    }
}

Routine SystemWindow::drawMessageByInfo(MessageDrawInfo page) {
    setShow(true);
    co_await drawPage(std::move(page));
}

void SystemWindow::setShow(bool isShown) {
    beltRenderre->setEnabled(isShown);
    drawer->setActive(isShown);
}

Routine SystemWindow::drawPage(MessageDrawInfo page) {
    const float scale = TalkSetting::Instance()->window.ScaleSize;
    // Started without being awaited; the end is read from isDrawing() instead.
    run(drawer->drawMessage(std::move(page), drawer->object().position(), scale, 0, eSE::Invalid, drawer->sendIconPos(),
                            false));
    co_await until([this] { return !drawer->isDrawing(); });
}

// In real time, since a notice stops game time.
Routine SystemWindow::waitForSend() {
    if (WaitInput > 0) {
        // readyAt is fixed when the lambda is made: at a real time of 10 s and a WaitInput of 0.5,
        // the send icon is drawn once 10.5 s is reached.
        co_await until([readyAt = frameClock().realTime() + WaitInput] { return frameClock().realTime() >= readyAt; });
    }
    drawSendIcon();
    co_await runCommand(object(), waitTouchEvent);
    SendSE.play();
}

} // namespace casebook
