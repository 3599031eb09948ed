/*
 * Advances real and game time once a frame and hands out the fixed steps that game time has
 * covered, so `beginFrame` comes before the calls to `takeFixedStep`.
 */
#include "platform/world/clock.h"

#include "platform/base/per_run.h"

#include <algorithm>
#include <ctime>

namespace platform {

void Clock::setTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Clock::releaseTime() {
    holds_ = std::max(0, holds_ - 1);
}

LocalTime Clock::localNow() const {
    if (calendar_) {
        return calendar_();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

void Clock::beginFrame(double realSeconds) {
    // A frame of 0.5 s at scale 2 adds 0.1 * 2 = 0.2 s of game time, but 0.5 s of real time.
    const double gameSeconds = std::min(realSeconds, longestFrame) * timeScale();
    ++frame_;
    realTime_ += realSeconds;
    gameTime_ += gameSeconds;
    realDelta_ = static_cast<float>(realSeconds);
    gameDelta_ = static_cast<float>(gameSeconds);
}

bool Clock::takeFixedStep() {
    // What is left short of a full step carries over to later frames.
    if (fixedTime_ + fixedStep > gameTime_) {
        return false;
    }
    fixedTime_ += fixedStep;
    return true;
}

Clock& frameClock() {
    return perRun<Clock>();
}

} // namespace platform
