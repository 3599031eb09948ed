#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

/// A date and time as the device's clock shows it.
using LocalTime = std::chrono::local_seconds;

/// The times of the current frame, in seconds since the launch. They stand still within a frame.
class Clock {
public:
    static constexpr float fixedStep = 0.02f;
    /// A longer frame counts as this long in game time, so that a hitch does not skip a production.
    static constexpr double longestFrame = 0.1;

    std::uint64_t frame() const { return frame_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float gameDelta() const { return gameDelta_; }
    float realDelta() const { return realDelta_; }

    /// What game time runs at: 0 while anything holds it, else the scale last set.
    float timeScale() const { return holds_ > 0 ? 0 : timeScale_; }
    /// Takes effect from the next frame. A negative scale counts as 0. Set while time is held, it applies once the
    /// last hold has been released.
    void setTimeScale(float scale);

    /// Stops game time over whatever scale the game sets meanwhile, until each hold has been released: for windows
    /// that stand above the game, so that neither they nor the game need to know what the other did to the scale.
    void holdTime() { ++holds_; }
    void releaseTime();

    LocalTime localNow() const;
    /// Replaces the device's calendar.
    void setCalendar(std::function<LocalTime()> calendar) { calendar_ = std::move(calendar); }

    void beginFrame(double realSeconds);
    /// True once for each fixed step that game time has passed.
    bool takeFixedStep();

private:
    std::uint64_t frame_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    double fixedTime_ = 0;
    float gameDelta_ = 0;
    float realDelta_ = 0;
    float timeScale_ = 1;
    int holds_ = 0;
    std::function<LocalTime()> calendar_;
};

Clock& frameClock();

} // namespace platform
