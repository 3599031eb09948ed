#pragma once

#include <chrono>

namespace casebook {

/// How long a slot has been played. The hours have no upper bound.
class SavePlayTime {
public:
    void load(int slot);
    /// Adds the span. A negative one, from a clock that was set back, adds nothing.
    void save(std::chrono::seconds span, int slot);
    void resetSaveData(int slot) { write(slot, 0, 0, 0); }
    /// For the debug tools: sets the play time and writes it at once.
    void dbgForceSave(int slot, int hour, int minute, int second) { write(slot, hour, minute, second); }

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

private:
    void write(int slot, int hour, int minute, int second);

    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

} // namespace casebook
