#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace platform {
enum class ControlState;
}

namespace casebook {

class EventAutoPlay;

/// The icon from which a case can be left in mid-talk. A tap on it stops game time and plays the title menu, which
/// must start time again.
class EventTitleButton final : public EventItemBase {
public:
    Handle<EventAutoPlay> AutoEvent;
    SESetting TouchSE{true, eSE::SE_003_Dicede};
    float RadioWindowZ = -200;
    float TalkProdZ = -150;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Whether this is a state in which the icon comes and goes with each talk and each question.
    static bool slidesWithEachTalk();

    /// Starts the tween "TitleButton_in" or "TitleButton_out". The icon takes no taps until `waitEndAnime` has ended.
    void slide(bool isSlideIn);
    Routine waitEndAnime();

    void setRadioZ() { setPosZ(RadioWindowZ); }
    void setTalkProdZ() { setPosZ(TalkProdZ); }
    void resetZ() { setPosZ(initPosZ_); }
    void setPosZ(float z) { object().setDepth(z); }

    void setControlState(platform::ControlState state);

private:
    void created() override;

    void setTouchable(bool isTouchable);

    float initPosZ_ = 0;
    bool isSlideIn_ = false;
    bool isPlaying_ = false;
    bool isPlayingSlideIn_ = false;
};

} // namespace casebook
