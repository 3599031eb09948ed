#pragma once

#include "frame/events/event_item_base.h"
#include "frame/events/screens/bgm_stop_event.h"
#include "frame/scenes/scene.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// Covers the screen and reserves the next top-level scene, whose start reveals it again.
class EventChangeScene final : public EventItemBase {
public:
    eSceneSetter NextScene = eSceneSetter::GameInitialize;
    /// Fades the music out, and waits for that.
    bool isStopBGM = false;
    BGMStopEvent BGMStop;
    SESetting SE;
    platform::Color FadeColor = platform::black;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
