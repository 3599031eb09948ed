#include "ui/windows/system_window.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "platform/graphics/renderer.h"

namespace casebook {

void SystemWindow::describe(Fields& fields) {
    fields("SendSE", SendSE)("WaitInput", WaitInput)("drawer", drawer);
}

// The drawer is still looked for at the first run, among the parts that are active then.
void SystemWindow::afterReading() {
    const auto belt = object().child("belt");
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
    if (!drawer) {
        drawer = object().getInTree<MessageDrawer>();
        drawer->setActive(false);
    }
    return {};
}

Routine SystemWindow::draw(int msg_id) {
    setShow(true);
    for (const MessageDrawInfo& page : getMessageDrawInfo(msg_id)) {
        co_await drawPage(page);
        co_await waitForSend();
    }
    setShow(false);
}

Routine SystemWindow::drawMessage(int msg_id) {
    setShow(true);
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
    run(drawer->drawMessage(std::move(page), drawer->object().position(), scale, 0, eSE::Invalid, drawer->sendIconPos(),
                            false));
    co_await until([this] { return !drawer->isDrawing(); });
}

Routine SystemWindow::waitForSend() {
    if (WaitInput > 0) {
        co_await waitSeconds(WaitInput);
    }
    drawSendIcon();
    co_await runCommand(object(), waitTouchEvent);
    SendSE.play();
}

} // namespace casebook
