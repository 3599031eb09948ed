/*
 * Turns a stored request for an effect into calls on the shared player, where one flag lets it
 * play and the other lets it stop.
 */
#include "frame/sound/se_setting.h"

#include "frame/events/event_player.h"
#include "frame/sound/common_snd_player.h"

namespace casebook {
namespace {

// Takes copies of the channel and the flag, so nothing here refers back to the record while the
// routine runs.
Routine stopChannel(eSEAudio channel, bool isWanted) {
    if (isWanted) {
        co_await run(CommonSndPlayer::Instance()->stopDefault(static_cast<int>(channel), eAudio::SE));
    }
}

} // namespace

void SESetting::describe(Fields& fields) {
    fields("SeType", SeType)("UseAudio", UseAudio)("isPlaySE", isPlaySE)("isStopSE", isStopSE);
}

void SESetting::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(SeType, node);
    // The flag is off by default, so without this an id alone would stay silent.
    isPlaySE = true;
}

void SESetting::play() const {
    if (isPlaySE) {
        CommonSndPlayer::Instance()->playSEDefault(SeType, UseAudio);
    }
}

Routine SESetting::stop() const {
    return stopChannel(UseAudio, isStopSE);
}

} // namespace casebook
