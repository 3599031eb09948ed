/*
 * Waits out each entry's `PlayTime` before playing it, so delays add up: 1 and 2 sound at 1 and 3
 * seconds.
 */
#include "frame/sound/se_data.h"

namespace casebook {

void SEData::describe(Fields& fields) {
    fields("SE", SE)("PlayTime", PlayTime);
}

Routine playInTurn(std::vector<SEData> series) {
    for (const SEData& sound : series) {
        co_await waitSeconds(sound.PlayTime);
        sound.SE.play();
    }
}

} // namespace casebook
