/*
 * Asks a question with two answers and ties each button either to a stack of event lists or to a
 * handler from the caller. The message, sheet and event calls use the part handles without a test,
 * so `findParts` has to run before them, and it relies in turn on what `checkParts` demands.
 * `takeBlock` and `returnBlock` frame the time of asking, with the block's former place kept in
 * between.
 */
#include "ui/windows/yes_no_window.h"

#include "dialogue/messages/message.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "platform/controls/button.h"
#include "platform/graphics/text/sprite_text.h"

#include <algorithm>

namespace casebook {

void YesNoWindow::describe(Fields& fields) {
    fields("BlockPos", BlockPos);
}

// Stores nothing, so a body can be checked before a window takes its parts from it.
void YesNoWindow::checkParts(const SceneObject& body) {
    const auto isAnswer = [&](std::string_view name) {
        const auto button = body.child(name);
        return button && button->get<platform::Button>() && button->get<EventAutoPlayStack>();
    };
    const auto text = body.child("text");
    if (!isAnswer("yes") || !isAnswer("no") || !text || !text->get<platform::SpriteText>() || !body.child("belt")) {
        throw ContentError(format("\"{}\" needs the children \"text\" with a SpriteText, \"belt\", and \"yes\" and "
                                  "\"no\", each with a Button and an EventAutoPlayStack",
                                  body.name()));
    }
}

void YesNoWindow::findParts(const SceneObject& body) {
    const auto answerOf = [&](std::string_view name) {
        const auto button = body.child(name);
        return Answer{button->get<platform::Button>(), button->get<EventAutoPlayStack>()};
    };
    // The order must follow `eBtnType`, since `answer` uses the enumerator as an index: Yes is 0,
    // No is 1.
    answers_ = {answerOf("yes"), answerOf("no")};
    labelText_ = body.child("text")->get<platform::SpriteText>();
    sheetObj_ = body.child("belt");
    // Set last, so that `isStarted` is true only with the handles filled.
    isStarted_ = true;
}

void YesNoWindow::setMessage(int msgID) {
    labelText_->setText({});
    showMessage(*labelText_, msgID);
}

void YesNoWindow::setMessage(std::string text, platform::FontRef font, platform::MaterialRef material) {
    Message{std::move(text), std::move(font), std::move(material)}.showIn(*labelText_);
}

void YesNoWindow::setEvent(EventList yes, EventList no) {
    setEvent(eBtnType::Yes, std::move(yes));
    setEvent(eBtnType::No, std::move(no));
}

void YesNoWindow::setEvent(eBtnType button, EventList list) {
    // Without this the list would join those already on the stack.
    answer(button).stack->clear();
    answer(button).stack->pushEvents(std::move(list));
}

void YesNoWindow::clearEvent() {
    for (const Answer& each : answers_) {
        each.stack->clear();
    }
}

bool YesNoWindow::isPlayingStackEvent() const {
    return std::ranges::any_of(answers_, [](const Answer& each) { return each.stack->isPlayingEvent(); });
}

// Leaves the stacks as they are, so lists from `setEvent` are still there after `resetDelegate`.
void YesNoWindow::setDelegate(platform::ControlHandler yes, platform::ControlHandler no) {
    answer(eBtnType::Yes).button->setHandler(std::move(yes));
    answer(eBtnType::No).button->setHandler(std::move(no));
}

void YesNoWindow::resetDelegate() {
    for (const Answer& each : answers_) {
        // Drops the caller's handler before `bindTaps` connects the button again.
        each.button->setHandler({});
        bindTaps(*each.button);
    }
}

void YesNoWindow::takeBlock() {
    SceneObject& plane = BlockAllIcon::Instance()->object();
    // Must come before the move. For the same reason the calls alternate with `returnBlock`: a
    // second take in a row would remember `BlockPos` itself.
    setPrevBlockPos(plane.position());
    plane.setPosition(BlockPos);
}

void YesNoWindow::returnBlock() const {
    BlockAllIcon::Instance()->object().setPosition(prevBlockPos_);
}

} // namespace casebook
