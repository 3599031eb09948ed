/*
 * Script commands that drive the fade, the flash and the mask. Each waits for its effect to end
 * before the next command's turn can come.
 */
#include "frame/overlays/overlay_commands.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/mask.h"

namespace casebook {

void EventFade::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("FadeOut", FadeOut)("Color", Color)("CustomizeFadeParam", CustomizeFadeParam);
}

Routine EventFade::play(Handle<SceneObject>) {
    // The block lasts as long as this local, so it must keep its name and stay ahead of the wait.
    const InputBlock block;
    Debug::Log("Fade {}", FadeOut);
    // The alpha is left alone, so the fade starts from however far the screen is covered now.
    Fade::recolor(Color);
    const float time = CustomizeFadeParam.getFadeTime();
    co_await (FadeOut ? Fade::startFadeOut(time) : Fade::startFadeIn(time));
}

void FlashConfig::describe(Fields& fields) {
    fields("inTime", inTime)("waitTime", waitTime)("outTime", outTime)("color", color)("SE", SE);
}

void EventFlash::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Flashs", Flashs);
}

Routine EventFlash::play(Handle<SceneObject>) {
    // A copy is walked, so a change to the member during the waits cannot upset the loop.
    for (const auto steps = Flashs; const FlashConfig& step : steps) {
        Flash::setColor(step.color);
        step.SE.play();
        co_await Flash::flash(1, step.inTime);
        co_await waitSeconds(step.waitTime);
        co_await Flash::flash(0, step.outTime);
    }
    // Reached with an empty list too, so the command takes at least a frame.
    co_await nextFrame();
}

void EventMask::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("MaskOn", MaskOn)("IsUseOriginal", IsUseOriginal)("OriginalTime", OriginalTime);
}

Routine EventMask::play(Handle<SceneObject>) {
    if (const auto mask = Mask::Instance()) {
        co_await run(mask->startFade(MaskOn, IsUseOriginal ? OriginalTime : FadeParam::Default_FadeDurationTime));
    }
}

} // namespace casebook
