#pragma once

#include "frame/events/event_item_base.h"
#include "frame/overlays/fade.h"
#include "platform/graphics/material.h"

namespace platform {
class Camera;
}

namespace casebook {

/// Gives a background another material between two fades. A snapshot that showed the old one is taken anew.
class EventChangeBG final : public EventItemBase {
public:
    Handle<SceneObject> Target;
    bool UseCache = false;
    platform::MaterialRef BG;
    bool IsFadeIn = true;
    bool IsFadeOut = true;
    OriginarFadeParam FadeParam;
    platform::Color FadeColor = platform::black;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;

    /// False when none was shown.
    bool hideSnapshot();
    void swapMaterial() const;
    Routine renewSnapshot();

    Handle<platform::Camera> orthoCamera_;
    Handle<platform::Camera> mainCamera_;
};

} // namespace casebook
