/*
 * Opens the title menu with game time stopped, and slides the button in and out. slide only starts
 * the tween and locks the button. waitEndAnime has to follow, as it records the new position and
 * unlocks the button.
 */
#include "frame/events/title/event_title_button.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/controls/button.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"
#include "platform/world/box_collider.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {

void EventTitleButton::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("AutoEvent", AutoEvent)("TouchSE", TouchSE)("RadioWindowZ", RadioWindowZ)("TalkProdZ", TalkProdZ);
}

void EventTitleButton::created() {
    initPosZ_ = object().depth();
}

Routine EventTitleButton::play(Handle<SceneObject>) {
    // Tested before this command sets its own input block. A touch during a fade is dropped, not
    // kept for later.
    if (BlockAllIcon::Instance()->isInitPos() || !Fade::isClear()) {
        co_return;
    }
    const InputBlock block;
    TouchSE.play();
    // Time stays stopped after this routine until something else sets the scale, as the return to
    // the title does.
    frameClock().setTimeScale(0);
    co_await runCommand(object(), AutoEvent);
}

bool EventTitleButton::slidesWithEachTalk() {
    switch (MainStateMng::getState()) {
        case eMainState::Battle: return true;
        case eMainState::Prolougue2: return !SaveDataMediator::Instance()->getCurrentMysteryEnvData()->IsArriveQuestion;
        default: return false;
    }
}

void EventTitleButton::slide(bool isSlideIn) {
    // At rest, a request for the present position is dropped. During a slide isSlideIn_ still
    // holds the old position, so no request is dropped and the button can turn back halfway.
    if (!isPlaying_ && isSlideIn == isSlideIn_) {
        return;
    }
    isPlaying_ = true;
    isPlayingSlideIn_ = isSlideIn;
    setTouchable(false);
    platform::playNamedTween(object(), isSlideIn ? "TitleButton_in" : "TitleButton_out");
}

Routine EventTitleButton::waitEndAnime() {
    if (!isPlaying_) {
        co_return;
    }
    co_await until([this] { return !platform::isTweening(object()); });
    // Takes the latest request, which may have changed while the tween ran.
    isSlideIn_ = isPlayingSlideIn_;
    isPlaying_ = false;
    setTouchable(true);
}

void EventTitleButton::setControlState(platform::ControlState state) {
    object().get<platform::Button>()->setState(state);
}

void EventTitleButton::setTouchable(bool isTouchable) {
    if (const auto collider = object().get<platform::BoxCollider>()) {
        collider->setEnabled(isTouchable);
    }
}

} // namespace casebook
