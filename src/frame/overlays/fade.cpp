/*
 * Hands fades and flashes to the event runner, which carries them out on the one shared veil of
 * each kind. Without a usable veil they end at once, so no caller is left waiting.
 */
#include "frame/overlays/fade.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"

namespace casebook {

void Fade::becameInstance() {
    wear(object().getInTree<platform::Renderer>());
}

Routine Fade::startFadeOut(float duration) {
    co_await run(startFade(1, duration));
}

Routine Fade::startFadeIn(float duration) {
    co_await run(startFade(0, duration));
}

Routine Fade::startFade(float alpha, float duration) {
    if (!isUsable(Instance())) {
        co_return;
    }
    Instance()->object().setActiveWithChildren(true);
    if (!isReturningToTitle()) {
        // The fade's clock starts in `fadeTo`, after this wait, so a late input block does not
        // shorten the fade.
        co_await until(BlockAllIcon::isInstance);
        co_await Instance()->fadeTo(alpha, duration);
    }
}

void Flash::becameInstance() {
    wear(object().get<platform::Renderer>());
}

Routine Flash::flash(float alphaTo, float duration) {
    if (isUsable(Instance())) {
        co_await run(Instance()->fadeTo(alphaTo, duration));
    }
}

void OriginarFadeParam::describe(Fields& fields) {
    fields("UseThisFadeTime", UseThisFadeTime)("FadeTime", FadeTime);
}

void OriginarFadeParam::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    // Without the flag, `getFadeTime` would ignore the time read here and return the default.
    UseThisFadeTime = true;
    reader.read(FadeTime, node);
}

} // namespace casebook
