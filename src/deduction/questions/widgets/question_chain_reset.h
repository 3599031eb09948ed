#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace platform {
class Control;
enum class ControlState;
} // namespace platform

namespace casebook {

class EventAutoPlay;

/// The icon by which the player starts a chain of answers over.
class QuestionChainReset final : public Component {
public:
    /// A button with the tweens "reselect_in" and "reselect_out".
    Handle<SceneObject> ResetButtonIcon;
    /// What a tap plays. It holds a `QuestionChainResetOperator`.
    Handle<EventAutoPlay> ResetEvent;
    SESetting SE;

    void describe(Fields& fields) override;

    /// Forgets an earlier request too.
    void startSlideIn();
    void startSlideOut() const;
    /// It watches its own object, which should therefore be the icon.
    bool isEndAnimation() const;
    void setStateButton(platform::ControlState state) const;

    void setReset(bool reset) { bResetChain = reset; }
    bool isReset() const { return bResetChain; }

private:
    void created() override;
    void resetEvent(platform::Control&);

    bool bResetChain = false;
};

/// Asks the running chain to start over.
class QuestionChainResetOperator final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
