/*
 * Starts or restarts the case's timer on the first run, then rewrites the text each frame from the
 * time that is left. Once the timer has finished and no other event is playing, it closes the
 * search controls and plays the final list under an input block. Without a timer it does nothing.
 */
#include "exploration/search/draw_time.h"

#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message_resource.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/timer.h"
#include "platform/graphics/text/sprite_text.h"
#include "ui/menu/event_menu_tab_button.h"
#include "ui/windows/select_window.h"

namespace casebook {
namespace {

constexpr int afterMinutesMsgID = 4506;
constexpr int afterSecondsMsgID = 4509;

Message separator(int msgID) {
    // An unknown message gives an empty separator instead of a failure.
    return MessageResource::Instance()->getMessage(msgID).value_or(Message{});
}

} // namespace

void DrawTime::describe(Fields& fields) {
    fields("AutoEvent", AutoEvent)("DangerSecond", DangerSecond)("DangerColor", DangerColor);
}

void DrawTime::created() {
    st_ = requireLabel(object());
}

Routine DrawTime::firstRun() {
    timer_ = MainSetting::getTimer();
    if (!timer_) {
        return {};
    }
    if (timer_->isStarted()) {
        timer_->restart();
    } else {
        timer_->start();
    }

    splitMin_ = separator(afterMinutesMsgID).text;
    // The message after the seconds also supplies the font and material for the whole text.
    const Message last = separator(afterSecondsMsgID);
    splitSec_ = last.text;
    updateText();
    if (st_) {
        st_->setFont(last.font, last.material);
    }
    return {};
}

void DrawTime::everyFrame() {
    if (!timer_ || timer_->isPause()) {
        return;
    }
    if (!timer_->isFinish()) {
        // `isPlayEvent_` is not reset, so the end is announced once. If an event is still playing,
        // the test is repeated on later frames.
        updateText();
    } else if (!isPlayEvent_ && !EventPlayer::Instance()->isPlaying()) {
        timeOut();
    }
}

void DrawTime::updateText() {
    if (st_ && timer_) {
        // Seconds are padded to two digits: 1 minute and 5 seconds give "1", `splitMin_`, "05",
        // `splitSec_`.
        st_->setText(format("{}{}{:02}{}", timer_->getMinute(), splitMin_, timer_->getSecond(), splitSec_));
        warnOfDanger();
    }
}

void DrawTime::warnOfDanger() {
    // `enabled` can lead here before `firstRun` has fetched the timer, hence the test for it.
    if (st_ && timer_ && timer_->getTime() < DangerSecond) {
        st_->setColor(DangerColor);
    }
}

void DrawTime::timeOut() {
    isPlayEvent_ = true;
    enableMenuTab(false);
    if (SelectWindow::isInstance()) {
        SelectWindow::Instance()->setActive(false);
    }
    run(updateEvent());
}

Routine DrawTime::updateEvent() {
    // Lives as long as this routine, and so spans the whole list.
    const InputBlock block;
    co_await run(playEvent());
}

Routine DrawTime::playEvent() {
    co_await playListOf(AutoEvent);
}

} // namespace casebook
