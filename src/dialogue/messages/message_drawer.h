#pragma once

#include "dialogue/messages/message.h"
#include "dialogue/talk/script/talk_param.h"

namespace platform {
class Camera;
class ClipPlayer;
} // namespace platform

namespace casebook {

class EventSendMessage;

/// One page of a message, measured so that a balloon or a window can be sized for it.
struct MessageDrawInfo {
    std::string message;
    platform::FontRef font;
    platform::MaterialRef material;
    /// Of the widest line, without its colour tags.
    float width = 0;
    float height = 0;
    TalkParam::eMessageWindowType line = TalkParam::eMessageWindowType::Line1;

    bool isEnableDraw() const { return !message.empty() && font && material; }
};

/// Shows a message page by page in the text on its object, with a child "send_icon" that asks for the next tap.
class MessageDrawer final : public Component {
public:
    bool UsingUserInput = false;
    /// The tap's ray is cast from this.
    Handle<platform::Camera> orthoCamera;

    void describe(Fields& fields) override;

    /// The pages of a message, measured at the text's own character size.
    std::vector<MessageDrawInfo> getMessageInfo(int msg_id);
    /// One page of the game's own words, in the text's own font.
    MessageDrawInfo measure(std::string text);
    /// Reveals a page, a character every `step_speed` seconds; at 0 all of it at once. The positions are in the world.
    Routine drawMessage(MessageDrawInfo info, Vec3 pos, float scale_size, float step_speed, eSE voice, Vec3 icon_pos,
                        bool icon_show);
    /// Waits for the tap that sends the page.
    Routine waitSendIcon();

    /// Empties the text, and shows or hides the drawer. The send icon stays hidden.
    void setActive(bool active);
    void showSendIcon(bool isShow);
    /// While suspended the reveal stands still, and taps do not count.
    void setSuspendUpdate(bool suspend);

    bool isDrawing() const { return bDrawing_; }
    float getCharaSize() const;
    Vec3 sendIconPos() const { return SendIcon ? SendIcon->position() : Vec3(0); }

private:
    void created() override;
    void disabled() override;
    void destroyed() override;

    MessageDrawInfo measure(std::string text, platform::FontRef font, platform::MaterialRef material, int msg_id);
    float widthWithoutTags(std::string_view line, int msg_id) const;
    Routine reveal(std::string text, float stepTime);
    Routine sitOutSuspension();
    void listenForTap();
    void stopListening();
    bool wasTapped() const;

    Handle<platform::SpriteText> label_;
    Handle<EventSendMessage> waitSendMessage;
    Task listening_;
    Handle<SceneObject> SendIcon;
    Handle<platform::ClipPlayer> SendIconAnimation;
    float initCharacterSize = 0;
    platform::FontRef commonFont_;
    platform::MaterialRef commonMat_;
    bool suspendUpdate_ = false;
    bool bDrawing_ = false;
};

} // namespace casebook
