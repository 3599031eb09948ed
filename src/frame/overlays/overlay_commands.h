#pragma once

#include "frame/events/event_item_base.h"
#include "frame/overlays/fade.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// Covers or reveals the screen. Input is blocked until the fade has ended.
class EventFade final : public EventItemBase {
public:
    bool FadeOut = true;
    platform::Color Color = platform::black;
    OriginarFadeParam CustomizeFadeParam;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// One flash: it rises, holds and falls.
struct FlashConfig {
    float inTime = FlashParam::Default_FlashInTime;
    float waitTime = FlashParam::Default_FlashWaitTime;
    float outTime = FlashParam::Default_FlashOutTime;
    /// The rise starts from this alpha, so an opaque colour is at full strength at once.
    platform::Color color = platform::white;
    SESetting SE;

    void describe(Fields& fields);
};

/// Flashes the screen, without blocking input.
class EventFlash final : public EventItemBase {
public:
    std::vector<FlashConfig> Flashs;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Fades the dimming mask in or out, by default as slowly as a screen fade.
class EventMask final : public EventItemBase {
public:
    bool MaskOn = true;
    bool IsUseOriginal = false;
    float OriginalTime = MaskParam::Default_FadeDurationTime;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
