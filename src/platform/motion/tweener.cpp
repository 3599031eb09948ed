/*
 * Moves properties over time. `run` puts new tweens on an object's `Tweener`, after taking their
 * axes from the older ones, and `advanceAll` steps the enabled ones by the game time of each
 * frame. Completing is no special case but a step of infinite length.
 */
#include "platform/motion/tweener.h"

#include "platform/world/clock.h"
#include "platform/world/roster.h"
#include "platform/world/scene_object.h"

#include <limits>

namespace platform {

void Tween::advance(float delta) {
    elapsed += delta;
    // Tested first, so that the end value is set exactly and a tween without duration never gets
    // to the division by `seconds`.
    if (isOver()) {
        target.set(to);
    } else if (elapsed >= delay) {
        // Read once, when the delay is over, so it includes what earlier tweens did to the
        // property meanwhile.
        if (!from) {
            from = target.valueTowards(to);
        }
        target.set(glm::mix(*from, to, eased(ease, static_cast<float>(elapsed - delay) / seconds)));
    }
}

void Tweener::run(SceneObject& owner, std::vector<Tween> tweens) {
    const auto existing = owner.get<Tweener>();
    Tweener& tweener = existing ? *existing : *owner.add<Tweener>();
    // All give way before any is inserted, or the steps of one script would remove each other.
    for (const Tween& tween : tweens) {
        tweener.giveWayTo(tween);
    }
    tweener.tweens_.insert(tweener.tweens_.end(), tweens.begin(), tweens.end());
    if (owner.isActive()) {
        // Applies what is due at time 0 within the call itself, not a frame later.
        tweener.advance(0);
    } else {
        tweener.complete();
    }
}

void Tweener::advanceAll() {
    for (Tweener* tweener : Roster<Tweener>::members()) {
        tweener->advance(frameClock().gameDelta());
    }
}

void Tweener::enabled() {
    Roster<Tweener>::join(*this);
}

void Tweener::disabled() {
    Roster<Tweener>::leave(*this);
    complete();
}

void Tweener::giveWayTo(const Tween& newer) {
    for (Tween& tween : tweens_) {
        // Works by axis: a running tween of x, y and z goes on with y and z when a newer one takes
        // x.
        tween.target.axes &= ~tween.target.overlapWith(newer.target);
    }
    std::erase_if(tweens_, [](const Tween& tween) { return tween.target.axes.none(); });
}

void Tweener::advance(float seconds) {
    for (Tween& tween : tweens_) {
        tween.advance(seconds);
    }
    std::erase_if(tweens_, std::mem_fn(&Tween::isOver));
}

void Tweener::complete() {
    // Every tween is then over and sets its end value in list order, so the last step of a script
    // has the final say.
    advance(std::numeric_limits<float>::infinity());
}

} // namespace platform
