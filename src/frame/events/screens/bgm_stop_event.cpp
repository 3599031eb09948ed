/*
 * Starts a stop of the music that runs on by itself while the caller continues.
 */
#include "frame/events/screens/bgm_stop_event.h"

#include "frame/events/event_player.h"
#include "frame/sound/common_snd_player.h"

namespace casebook {

void BGMStopEvent::describe(Fields& fields) {
    fields("Flags", Flags)("IsStop", IsStop)("IsFade", IsFade);
}

void BGMStopEvent::stop() const {
    if (!IsStop) {
        return;
    }
    // Without a listed flag nothing stops, even when IsStop is set.
    for (const FlagParam& flag : Flags) {
        if (flag.isApply()) {
            run(CommonSndPlayer::Instance()->stop(eAudio::BGM, IsFade, 1, 0, 2, false));
        }
    }
}

} // namespace casebook
