#pragma once

#include "frame/events/flags/flag_conditions.h"

namespace casebook {

/// Stops the music at a change of scene or state, if any one of its flags holds.
struct BGMStopEvent {
    std::vector<FlagParam> Flags;
    bool IsStop = false;
    bool IsFade = true;

    void describe(Fields& fields);

    /// Does not wait for the music's end.
    void stop() const;
};

} // namespace casebook
