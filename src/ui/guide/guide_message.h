#pragma once

#include "frame/sound/se_setting.h"

namespace platform {
class ClipPlayer;
}

namespace casebook {

class SimpleMessageDraw;

/// The one-line panel that tells the player what to do next. It starts hidden. When its text changes, its child
/// "subject_update/flash" plays the clip "update1".
class GuideMessage final : public Component {
public:
    SESetting UpdateSE;

    void describe(Fields& fields) override;
    void afterReading() override;

    /// The name of the one panel that exists.
    static std::string getObjName();

    /// The message is kept while it is hidden.
    void show(bool show);
    bool isShow() const { return isShow_; }

    void setMessage(int message_id);
    bool isChangeMessage(int message_id) const { return message_id != currentMessageID; }
    int getCurrentMessageID() const { return currentMessageID; }

    void playAnimation();
    bool isPlayAnime() const;
    Routine waitPlayAnime();
    void playSE() const { UpdateSE.play(); }

private:
    Routine firstRun() override;
    void everyFrame() override;
    void destroyed() override;

    Handle<platform::ClipPlayer> flashAnime_;
    Handle<SimpleMessageDraw> messageDraw;
    bool isShow_ = false;
    int currentMessageID = -1;
};

} // namespace casebook
