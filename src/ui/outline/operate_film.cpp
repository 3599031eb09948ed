/*
 * Moves a scroll list one frame at a time and swaps the caption halfway through the movement.
 * Set-up waits for the list and its first frame, scrolls there and shows the caption. nextItem()
 * and prevItem() change the index first and then run changeItem(), which takes both the scroll
 * target and the caption from it. isScroll() is true meanwhile, so that a caller can refuse
 * further steps.
 */
#include "ui/outline/operate_film.h"

#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/messages/msg_id_conv.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/controls/scroll_list.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {
namespace {

constexpr float firstScrollSeconds = 0.01f;

} // namespace

void OperateFilm::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("ScrollTime", ScrollTime)("List", List);
}

void OperateFilm::created() {
    pleaseWait();
    sprite_ = object().getInTree<platform::SpriteText>();
    if (!sprite_) {
        Debug::LogError("Child LabelText NULL {}", name());
    }
}

Routine OperateFilm::firstRun() {
    co_await until([this] { return bool(List); });
    // A drag would move the list without itemIdx_ following.
    List->TouchScroll = false;
    // With one spacer at each end, a list of 7 items holds 5 frames at indices 1 to 5, so the
    // number of frames is also the last index.
    itemMax_ = List->count() - 2 * SPACE;
    co_await until([this] { return bool(getNowItem()); });
    List->scrollToItem(itemIdx_, firstScrollSeconds);
    co_await waitSeconds(firstScrollSeconds);
    showMessage(*sprite_, captionID());
    letgo();
}

Handle<platform::ListItem> OperateFilm::getNowItem() const {
    return List->item(itemIdx_);
}

int OperateFilm::captionID() const {
    return MsgIDConv::getFilmMsgID(getNowItem()->name());
}

Routine OperateFilm::nextItem() {
    // At the last frame the index stays put, yet changeItem() still runs and fades the same
    // caption out and in.
    itemIdx_ = std::min(itemIdx_ + 1, getItemMax());
    co_await run(changeItem());
}

Routine OperateFilm::prevItem() {
    itemIdx_ = std::max(itemIdx_ - 1, getItemMin());
    co_await run(changeItem());
}

Routine OperateFilm::changeItem() {
    // Both waits count from this one start in game time: with a ScrollTime of 0.5 the caption
    // changes after 0.25 s and the routine ends after 0.5 s.
    const auto hasPassed = [start = frameClock().gameTime()](float seconds) {
        return frameClock().gameTime() - start > seconds;
    };
    const float half = ScrollTime / 2;
    isScroll_ = true;
    List->scrollToItem(itemIdx_, ScrollTime);
    // Not awaited, so it runs beside the scroll; the clock decides when the text changes.
    run(fade(1, 0, half));
    co_await until([&] { return hasPassed(half); });
    // Without a message for the frame, the old text stays and fades back in.
    if (const auto caption = MessageResource::Instance()->getMessage(captionID())) {
        sprite_->setText(caption->text);
    }
    run(fade(0, 1, half));
    co_await until([&] { return hasPassed(ScrollTime); });
    isScroll_ = false;
}

Routine OperateFilm::fade(float from, float to, float seconds) {
    co_await run(OperateLabelText::AlphaFade(sprite_, from, to, seconds, {}));
}

} // namespace casebook
