/*
 * Lets scene events play an effect, stop one, or change the music. The effect commands hand over
 * to their `SESetting`, while the music command talks to the shared player itself. A change of
 * music runs as a task of its own: it ends the old music, waits until that channel is quiet, and
 * only then starts the new.
 */
#include "frame/sound/sound_commands.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/sound/common_snd_player.h"

namespace casebook {

void EventPlaySE::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SE", SE);
}

Routine EventPlaySE::play(Handle<SceneObject>) {
    SE.play();
    co_return;
}

void EventStopSE::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SE", SE);
}

Routine EventStopSE::play(Handle<SceneObject>) {
    co_await run(SE.stop());
}

void EventChangeBGM::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("IsAsync", IsAsync)("IsPlayedCheck", IsPlayedCheck);
    fields("PlayBGM", PlayBGM)("PlayBGMAudio", PlayBGMAudio)("FadeIn", FadeIn)("FadeTime", FadeTime);
    fields("FadeInVolumeStart", FadeInVolumeStart)("FadeInVolumeEnd", FadeInVolumeEnd);
    fields("IsStopBGM", IsStopBGM)("StopBGMAudio", StopBGMAudio)("IsPause", IsPause);
    fields("FadeOut", FadeOut)("FadeOutTime", FadeOutTime);
    fields("FadeOutVolumeStart", FadeOutVolumeStart)("FadeOutVolumeEnd", FadeOutVolumeEnd);
}

Routine EventChangeBGM::firstRun() {
    // The player is a scene service, and may not exist yet when this runs.
    co_await until(&CommonSndPlayer::Instance);
    // `Max` is the number of channels, one past the last valid index.
    if (StopBGMAudio == eBGMAudio::Max) {
        Debug::LogError("Invalid StopBGMAudio Type !!!");
    }
    if (PlayBGMAudio == eBGMAudio::Max) {
        Debug::LogError("Invalid PlayBGMAudio Type !!!");
    }
}

Routine EventChangeBGM::play(Handle<SceneObject>) {
    // The change is started either way; `IsAsync` only decides whether the command waits for it.
    const Task change = run(playEvent());
    if (!IsAsync) {
        co_await change;
    }
}

Routine EventChangeBGM::playEvent() {
    const auto player = CommonSndPlayer::Instance();
    // Comes before the stop, so asking for the current music neither interrupts nor restarts it.
    if (player->getPlayingBGMType() == PlayBGM) {
        co_return;
    }
    // Finished before the start below, so the new music can take the channel that the old one
    // leaves.
    if (IsStopBGM) {
        co_await endOldMusic();
    }
    // With `Invalid` the command only stops music.
    if (PlayBGM != eBGM::Invalid) {
        player->playBGM(PlayBGM, static_cast<int>(PlayBGMAudio), true, FadeIn, FadeInVolumeStart, FadeInVolumeEnd,
                        FadeTime);
    }
}

Routine EventChangeBGM::endOldMusic() {
    const auto player = CommonSndPlayer::Instance();
    const int channel = static_cast<int>(StopBGMAudio);
    if (player->isPlaying(eAudio::BGM, channel)) {
        // Not on this component: were its object hidden or destroyed meanwhile, the wait below would never end.
        run(player->stop(channel, eAudio::BGM, FadeOut, FadeOutVolumeStart, FadeOutVolumeEnd, FadeOutTime, IsPause));
        // A paused channel does not count as playing, so this ends for `IsPause` too. Music cannot
        // be stopped during the return to the title, so without the first test the wait could go
        // on for as long as the channel plays.
        co_await until([&] { return isReturningToTitle() || !player->isPlaying(eAudio::BGM, channel); });
    }
}

} // namespace casebook
