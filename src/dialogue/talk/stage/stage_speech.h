#pragma once

#include "dialogue/messages/message_drawer.h"
#include "dialogue/talk/stage/stage_moves.h"

namespace casebook {

class Balloon;

/// The balloon and the page in it. One page is shown like this:
///
///     setActiveSpeak(true);
///     co_await run(setWindow(pos, type, getTalkerPoseArrowOffset(talker, pose)));
///     startSpeak(page, pos, mouthCount, hasVoice, 1);
///     co_await run(waitSendIcon());
class StageSpeech : public StageMoves {
public:
    // Looked for below the stage when they are not set.
    Handle<MessageDrawer> drawer;
    Handle<Balloon> balloon;

    void describe(Fields& fields) override;

    /// Pops the balloon up for the talker at that place, or lays it out anew if it shows already.
    Routine setWindow(Position pos, TalkParam::eWindowType type, WindowArrowPoseParam arrow_param);
    void setupMessageWindow(Vec2 pos, TalkParam::eWindowType type, Position talk_pos, WindowArrowPoseParam arrow_param);
    Routine popupMessageWindow(float scale_size, float duration);
    void popupMessageWindowQuick(float scale_size);
    void closeMessageWindowQuick();
    /// Hides the text and closes the balloon at once.
    void closeBalloon();
    platform::Rect getCurrentWindowRect(float chara_size) const;

    /// Empties the text, and shows or hides it.
    void setActiveSpeak(bool active) { drawer->setActive(active); }
    std::vector<MessageDrawInfo> getMessageInfo(int msg_id) const { return drawer->getMessageInfo(msg_id); }
    /// Puts the page into the balloon. Mouth and voice are those of whoever stands at `pos`; nobody has to.
    void startSpeak(MessageDrawInfo info, Position pos, int mouth_cnt, bool play_voice, float font_scale);
    Routine speak(MessageDrawInfo info, Vec3 pos, float scale_size, float step_speed, int talker, Vec3 icon_pos,
                  bool play_voice);
    bool isSpeaking() const { return drawer->isDrawing(); }
    /// Waits for the tap that sends the page.
    Routine waitSendIcon();

    /// Holds the page and its send icon.
    void setSuspendMessage(bool suspend) { drawer->setSuspendUpdate(suspend); }
    /// Holds the talkers' eyes and mouths too.
    void setSuspend(bool suspend);

protected:
    void findBalloon();
};

} // namespace casebook
