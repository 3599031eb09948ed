/*
 * Moves the cover's alpha between its two ends on the event runner, over a fixed span of real
 * time.
 */
#include "frame/overlays/original_fade.h"

#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"

namespace casebook {
namespace {

constexpr double fadeTime = 0.5;

} // namespace

void OriginalFade::describe(Fields& fields) {
    fields("FadeRender", FadeRender);
}

Routine OriginalFade::fadeIn() {
    co_await run(updateFade(0, 1));
}

Routine OriginalFade::fadeOut() {
    co_await run(updateFade(1, 0));
}

Routine OriginalFade::updateFade(float from, float to) {
    const double startTime = frameClock().realTime();
    // Capturing by reference works because the parameters and the start time live in this
    // coroutine until the wait is over.
    co_await until([&] {
        const auto fraction = static_cast<float>((frameClock().realTime() - startTime) / fadeTime);
        FadeRender->setAlpha(platform::blend(from, to, fraction));
        return fraction >= 1;
    });
}

} // namespace casebook
