#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class EventPlaySE final : public EventItemBase {
public:
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

class EventStopSE final : public EventItemBase {
public:
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Ends the music of one channel, and then starts other music. Asking for the music that plays does nothing.
class EventChangeBGM final : public EventItemBase {
public:
    /// The command ends at once, and the change goes on by itself.
    bool IsAsync = false;

    eBGM PlayBGM = eBGM::Invalid;
    eBGMAudio PlayBGMAudio = eBGMAudio::One;
    bool FadeIn = true;
    float FadeInVolumeStart = 0;
    float FadeInVolumeEnd = 1;
    float FadeTime = 0;

    bool IsStopBGM = true;
    eBGMAudio StopBGMAudio = eBGMAudio::One;
    bool IsPause = false;
    bool FadeOut = true;
    float FadeOutVolumeStart = 1;
    float FadeOutVolumeEnd = 0;
    float FadeOutTime = 2;

    /// Has no effect: the check is always made.
    bool IsPlayedCheck = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;
    Routine playEvent();
    Routine endOldMusic();
};

} // namespace casebook
