/*
 * Two components put a message into the text on their object: one looks it up by number and writes
 * it, the other adds the first to its own object and animates the colour through it. The lookup
 * needs the message service, so the first draw waits until that exists. Two flags, one for a step
 * still in its wait and one for a colour change still running, tell the event command and its loop
 * when a step is over.
 */
#include "dialogue/messages/message_labels.h"

#include "dialogue/messages/message_resource.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {

void SimpleMessageDraw::describe(Fields& fields) {
    fields("MessageID", MessageID)("MessageForceAddID", MessageForceAddID);
}

Routine SimpleMessageDraw::firstRun() {
    co_await until(MessageResource::Instance);
    if (MessageID < 0) {
        co_return;
    }
    // A table of the same scene may register later in this frame.
    if (!getMessageInfo()) {
        Debug::LogWarning("Not Setup MessageResource ID = {}", MessageID + MessageForceAddID);
        // One frame is all that is granted: the draw below follows whether or not the id has
        // turned up by then.
        co_await nextFrame();
    }
    drawMessage();
}

std::optional<Message> SimpleMessageDraw::getMessageInfo() const {
    return MessageResource::Instance()->getMessage(MessageID + MessageForceAddID);
}

void SimpleMessageDraw::drawMessage() {
    showMessage(*getLabelText(), MessageID + MessageForceAddID);
}

void SimpleMessageDraw::drawMessageDircet(std::string message) {
    getLabelText()->setText(std::move(message));
}

void SimpleMessageDraw::show(bool show) {
    getLabelText()->setEnabled(show);
}

void SimpleMessageDraw::alphaFade(Component& host, float from, float to, float time, UpdateFinish finishCall) {
    host.start(OperateLabelText::AlphaFade(getLabelText(), from, to, time, std::move(finishCall)));
}

void SimpleMessageDraw::colorAnim(Component& host, const ColorAnimParam& param, UpdateFinish finishCall) {
    host.start(OperateLabelText::ColorAnim(getLabelText(), param, std::move(finishCall)));
}

Handle<platform::SpriteText> SimpleMessageDraw::getLabelText() const {
    return object().get<platform::SpriteText>();
}

void ColorMessageDraw::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("MessageID", MessageID)("StartShow", StartShow)("Loop", Loop)("WaitAnimationEvent", WaitAnimationEvent);
    fields("ColorParam", ColorParam);
}

void ColorMessageDraw::created() {
    simpleMessage = object().add<SimpleMessageDraw>();
    simpleMessage->setMessageID(MessageID);
    // With `StartShow` off the text stays disabled until `startAnim` enables it.
    simpleMessage->show(StartShow);
}

// Before `created` there is no label yet, and the number is handed over there. Later calls change
// the number alone; the text changes with the next `drawMessage`.
void ColorMessageDraw::setMessageID(int id) {
    MessageID = id;
    if (simpleMessage) {
        simpleMessage->setMessageID(id);
    }
}

Routine ColorMessageDraw::play(Handle<SceneObject>) {
    if (ColorParam.empty()) {
        co_return;
    }
    run(updateColorEvent(ColorParam));
    // A loop has no end to wait for, so the command then returns at once and the animation goes on
    // by itself.
    if (WaitAnimationEvent && !Loop) {
        co_await until([this] { return isAtRest(); });
    }
}

Routine ColorMessageDraw::updateColorEvent(std::vector<ColorAnimParam> params) {
    // The runner outlasts the command, so a loop ends itself when the command has gone.
    do {
        for (const ColorAnimParam& step : params) {
            bFading = false;
            run(startAnim(step));
            // Gives each step at least a frame. On an inactive object a step without a wait ends
            // without fading, and the loop could otherwise turn without ever yielding.
            if (Loop) {
                co_await nextFrame();
                co_await until([this] { return isAtRest(); });
            }
        }
    } while (Loop && !params.empty() && !isGone());
}

Routine ColorMessageDraw::startAnim(ColorAnimParam param) {
    bWaiting = true;
    // Runs on every way out. `bFading` is raised before this clears `bWaiting`, so `isAtRest` does
    // not hold between the wait and the fade.
    const Finally started([this] { bWaiting = false; });
    if (param.WaitTime > 0) {
        co_await waitSeconds(param.WaitTime);
    }
    // The object may have been switched off during the wait. The step then ends without a fade,
    // and there is no callback to wait for.
    if (object().isActive() && !isDoomed()) {
        simpleMessage->show(true);
        bFading = true;
        simpleMessage->colorAnim(*this, param, [this] { alphaFadeCallback(); });
    }
}

} // namespace casebook
