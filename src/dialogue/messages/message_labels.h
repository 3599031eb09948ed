#pragma once

#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message.h"
#include "frame/events/event_item_base.h"

namespace casebook {

/// Shows one message in the text on its object.
class SimpleMessageDraw final : public Component {
public:
    /// Below 0 nothing is drawn at the start.
    int MessageID = -1;
    /// Added to `MessageID` for every lookup.
    int MessageForceAddID = 0;

    void describe(Fields& fields) override;

    std::optional<Message> getMessageInfo() const;
    void drawMessage();
    void drawMessageDircet(std::string message);
    void setMessageID(int id) { MessageID = id; }
    void show(bool show);

    void alphaFade(Component& host, float from, float to, float time, UpdateFinish finishCall);
    void colorAnim(Component& host, const ColorAnimParam& param, UpdateFinish finishCall);
    Handle<platform::SpriteText> getLabelText() const;

private:
    void created() override { requireLabel(object()); }
    Routine firstRun() override;
};

/// Shows a message, and animates its colour when played.
class ColorMessageDraw final : public EventItemBase {
public:
    int MessageID = -1;
    bool StartShow = false;
    /// Looping steps follow each other for ever. Otherwise all start together, each after its own wait.
    bool Loop = false;
    bool WaitAnimationEvent = true;
    std::vector<ColorAnimParam> ColorParam;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void setMessageID(int id);
    void drawMessage() { simpleMessage->drawMessage(); }
    void drawMessageString(std::string message) { simpleMessage->drawMessageDircet(std::move(message)); }
    Handle<platform::SpriteText> getLabelText() const { return simpleMessage->getLabelText(); }

    Routine updateColorEvent(std::vector<ColorAnimParam> params);
    Routine startAnim(ColorAnimParam param);
    void alphaFadeCallback() { bFading = false; }

private:
    void created() override;
    /// The animation ends with the object, and so without its callback.
    void disabled() override { bFading = false; }
    bool isAtRest() const { return !bFading && !bWaiting; }

    Handle<SimpleMessageDraw> simpleMessage;
    bool bWaiting = false;
    bool bFading = false;
};

} // namespace casebook
