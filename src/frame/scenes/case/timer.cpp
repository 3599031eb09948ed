/*
 * Counts down in game time from a start moment that each pause moves on, so no counter has to be
 * updated. Until the time is up, every frame pauses or resumes it by whether the player can
 * search. Pausing and resuming do nothing before start().
 */
#include "frame/scenes/case/timer.h"

#include "frame/events/block_all_icon.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

double now() {
    return frameClock().gameTime();
}

bool canPlayerSearch() {
    return MainStateMng::isSearchCriminalMode() && MainStateMng::getState() == eMainState::Spot &&
           !BlockAllIcon::Instance()->isBlocked() && !isTabMenuOpen();
}

} // namespace

void Timer::describe(Fields& fields) {
    fields("Minute", Minute)("Second", Second);
}

void Timer::created() {
    limit_ = static_cast<float>(Minute) * 60 + static_cast<float>(Second);
}

void Timer::everyFrame() {
    if (isFinish()) {
        return;
    }
    if (canPlayerSearch()) {
        restart();
    } else {
        pause();
    }
}

void Timer::start() {
    if (std::exchange(isStarted_, true)) {
        Debug::LogWarning("Already Timer Bigin");
        return;
    }
    time_ = now();
}

void Timer::pause() {
    if (isRunning()) {
        isStop_ = true;
        pauseTime_ = now();
    }
}

// Started at 100 and paused from 130 to 150, time_ becomes 120, so at 160 only 40 seconds have
// counted. Unless paused it changes nothing, so everyFrame() may call it each frame.
void Timer::restart() {
    if (std::exchange(isStop_, false)) {
        time_ += now() - pauseTime_;
    }
}

float Timer::getTime() const {
    return static_cast<float>(limit_ - (now() - time_));
}

void Timer::DebugSetLimit(float seconds) {
    if (Debug::isDebugBuild()) {
        limit_ = seconds;
    } else {
        Debug::LogWarning("Not Debug Build");
    }
}

} // namespace casebook
