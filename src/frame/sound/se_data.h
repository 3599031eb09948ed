#pragma once

#include "frame/sound/se_setting.h"

namespace casebook {

/// One of a series of sound effects.
struct SEData {
    SESetting SE;
    /// Seconds after the one before it.
    float PlayTime = 0;

    void describe(Fields& fields);
};

/// Plays the series. Start it on the component with which the sounds are to end.
Routine playInTurn(std::vector<SEData> series);

} // namespace casebook
