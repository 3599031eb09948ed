#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// The timing of a blink or of a mouth's movement: a cycle of frames, and the pause before the next.
struct AnimParam {
    /// How long each frame of a cycle shows.
    std::vector<float> ShowTime;
    float Interval = 5;
    /// Up to this much is added to each pause at random.
    float IntervalRandValue = 1;
    /// The chance, from 0 to 1, of a first, second, ... repeat without a pause.
    std::vector<float> RepeatBlinkPercent;

    void describe(Fields& fields);

    /// Draws a new pause.
    float calcInterval();
    float getInterval() const { return Interval + intervalValue_; }
    bool isRepeat() const { return bRepeat_; }
    void setRepeat(bool repeat) { bRepeat_ = repeat; }

private:
    float intervalValue_ = 0;
    bool bRepeat_ = false;
};

} // namespace casebook
