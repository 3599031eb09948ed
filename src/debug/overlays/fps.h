#pragma once

#include "debug/overlays/overlay.h"

namespace platform {
class ScreenLabel;
}

namespace casebook {

/// Shows the frames and the fixed steps per real second, the memory in use and the resolution.
class FPS final : public Overlay<FPS> {
public:
    /// Averages the rates of the steps within an interval of game time.
    class FPS_Counter {
    public:
        /// Counts a step that took so long in game time and in real time.
        void update(float gameSeconds, float realSeconds);
        bool isDue() const { return timeleft <= 0; }
        /// That of the last interval, until this one has a step.
        float getFPS() const { return frames > 0 ? accum / static_cast<float>(frames) : lastRate; }
        void reset(float interval);

    private:
        float accum = 0;
        int frames = 0;
        float timeleft = 0;
        float lastRate = 0;
    };

    /// In game time.
    float updateInterval = 0.5f;

    void describe(Fields& fields) override;

private:
    Routine firstRun() override;
    void everyFrame() override;
    void fixedStep() override;

    void count(FPS_Counter& counter, float gameSeconds, float realSeconds);
    void refresh() const;

    Handle<platform::ScreenLabel> label_;
    FPS_Counter update_;
    FPS_Counter fixedUpdate_;
};

} // namespace casebook
