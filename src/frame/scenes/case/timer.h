#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// The count-down of the timed search, in game time. It runs only while the player can act in the spot, and draws
/// nothing itself.
class Timer final : public Component {
public:
    int Minute = 0;
    int Second = 0;

    void describe(Fields& fields) override;

    /// Once for each case.
    void start();
    void pause();
    /// Goes on after a pause, which does not count.
    void restart();

    bool isStarted() const { return isStarted_; }
    bool isPause() const { return isStop_; }
    /// A timer that is paused, or was never started, is not finished.
    bool isFinish() const { return isRunning() && getTime() < 0; }

    /// The seconds left. The value keeps falling during a pause, and jumps back when that ends.
    float getTime() const;
    int getMinute() const { return static_cast<int>(getTime()) / 60; }
    int getSecond() const { return static_cast<int>(getTime()) % 60; }

    float getLimit() const { return limit_; }
    void DebugSetLimit(float seconds);

private:
    void created() override;
    void everyFrame() override;
    void wentToBackground() override { pause(); }
    void cameToForeground() override { restart(); }

    bool isRunning() const { return isStarted_ && !isStop_; }

    float limit_ = 0;
    /// When it was started, moved on by the length of every pause.
    double time_ = 0;
    double pauseTime_ = 0;
    bool isStarted_ = false;
    bool isStop_ = false;
};

} // namespace casebook
