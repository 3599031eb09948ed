#pragma once

#include "dialogue/messages/message_drawer.h"
#include "frame/service.h"
#include "frame/sound/se_setting.h"

namespace platform {
class Renderer;
}

namespace casebook {

class EventWaitTouch;

/// The window for notices and radio lines: a page of text on its child "belt". There is one for all, so callers take
/// turns.
class SystemWindow final : public Service<SystemWindow> {
public:
    /// After each page that `draw` has shown.
    SESetting SendSE;
    /// Seconds for which a page cannot be sent.
    float WaitInput = 0;
    /// By default the first below it.
    Handle<MessageDrawer> drawer;

    void describe(Fields& fields) override;

    /// Shows every page of the message, each until a tap, and then hides.
    Routine draw(int msg_id);
    /// Shows the first page, and stays.
    Routine drawMessage(int msg_id);
    /// Shows that page, and stays.
    Routine drawMessageByInfo(MessageDrawInfo page);
    /// Shows the pages as `draw` does, but in front of everything, with the rest of the game standing still: for what
    /// the player must read before anything goes on.
    Routine drawNotice(std::vector<MessageDrawInfo> pages);
    void drawSendIcon() { drawer->showSendIcon(true); }

    /// The message's pages, measured for this window.
    std::vector<MessageDrawInfo> getMessageDrawInfo(int msg_id) { return drawer->getMessageInfo(msg_id); }
    /// A page of the game's own words, in the window's font.
    MessageDrawInfo measure(std::string text) { return drawer->measure(std::move(text)); }

    /// Empties the text too.
    void setShow(bool isShown);
    bool isShowing() const { return drawer->object().isActive(); }

private:
    void afterReading() override;
    void becameInstance() override;
    Routine firstRun() override;

    Routine drawPages(std::vector<MessageDrawInfo> pages);
    Routine drawPage(MessageDrawInfo page);
    Routine waitForSend();

    Handle<EventWaitTouch> waitTouchEvent;
    Handle<platform::Renderer> beltRenderre;
};

} // namespace casebook
