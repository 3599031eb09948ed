/*
 * Steps through the pictures of one eye or mouth by showing one and hiding the rest.
 * `startAnimation` must come first, since it sets the record and the play flag that the
 * `updateAnimation` coroutine lives by. That routine moves the frame on, and returns to the first
 * picture when it ends. Between two cycles it waits in `rest`, whose chance and length go through
 * the shared record.
 */
#include "dialogue/talk/talkers/anim_player.h"

#include "dialogue/talk/script/anim_param.h"
#include "platform/base/random.h"
#include "platform/graphics/renderer.h"

namespace casebook {

void AnimPlayer::startAnimation(const PartFrames& frames, std::shared_ptr<AnimParam> param) {
    bPlay_ = true;
    startTime_ = frameClock().gameTime();
    param_ = std::move(param);
    resetAnimation(frames);
}

Routine AnimPlayer::updateAnimation(PartFrames frames, int loop_cnt) {
    const size_t length = param_ ? std::min(frames.size(), param_->ShowTime.size()) : 0;
    bRoutine_ = true;
    bPlay_ = bPlay_ && length > 1;
    while (bPlay_) {
        if (bSuspend_) {
            co_await sitOutSuspension();
        }
        if (timeShown() > param_->ShowTime[current_]) {
            // With three frames the pictures run 0, 1, 2, 1, 0. The cycle is over when the second
            // 0 has had its time; the pause comes next, and then the count.
            if (isCycleOver()) {
                bReverse_ = false;
                co_await rest();
                ++loopCnt_;
            }
            bReverse_ = bReverse_ || current_ + 1 == length;
            show(frames, bReverse_ ? current_ - 1 : current_ + 1);
        }
        if (loop_cnt > 0 && loopCnt_ >= loop_cnt) {
            bPlay_ = false;
        } else {
            co_await nextFrame();
        }
    }
    bRoutine_ = false;
    show(frames, 0);
}

void AnimPlayer::setCurrentPartsActive(const PartFrames& frames) const {
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i]->setActiveWithChildren(i == current_);
    }
    // With no frames, index 0 is out of range, hence the test. The alpha is restored because a
    // fade of the pose can have left this picture transparent.
    if (const auto renderer = current_ < frames.size() ? frames[current_]->get<platform::Renderer>() : nullptr) {
        renderer->setAlpha(1);
    }
}

void AnimPlayer::setHiddenParts(const PartFrames& frames) const {
    for (const auto& frame : frames) {
        frame->setActiveWithChildren(false);
    }
}

void AnimPlayer::resetAnimation(const PartFrames& frames) {
    resetParams();
    setCurrentPartsActive(frames);
}

void AnimPlayer::resetParams() {
    bReverse_ = false;
    loopCnt_ = 0;
    current_ = 0;
    repeatCnt_ = 0;
}

void AnimPlayer::show(const PartFrames& frames, size_t index) {
    current_ = index;
    startTime_ = frameClock().gameTime();
    setCurrentPartsActive(frames);
}

// The chances are for repeats in a row: with 0.3 and 0.1, a second repeat follows the first in one
// case of ten, and a third never. A synced player draws nothing and reads the outcome from the
// record.
bool AnimPlayer::decideOnRepeat() {
    if (!bSyncParam_) {
        const auto& chances = param_->RepeatBlinkPercent;
        param_->setRepeat(repeatCnt_ < chances.size() && platform::randomFloat(0, 1) < chances[repeatCnt_]);
        repeatCnt_ = param_->isRepeat() ? repeatCnt_ + 1 : 0;
    }
    return param_->isRepeat();
}

/// The pause between two cycles, unless chance has it that the next follows at once.
Routine AnimPlayer::rest() {
    if (decideOnRepeat()) {
        co_return;
    }
    const float pause = bSyncParam_ ? param_->getInterval() : param_->calcInterval();
    startTime_ = frameClock().gameTime();
    while (timeShown() < pause) {
        co_await nextFrame();
        if (bSuspend_) {
            co_await sitOutSuspension();
        }
    }
}

/// The time of a suspension does not count as time shown.
Routine AnimPlayer::sitOutSuspension() {
    const double shown = timeShown();
    co_await until([this] { return !bSuspend_; });
    // With 0.2 seconds shown and a resumption at 10, the start becomes 9.8, so the picture still
    // gets the rest of its time.
    startTime_ = frameClock().gameTime() - shown;
}

} // namespace casebook
