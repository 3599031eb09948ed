/*
 * Keeps a fixed ring of clones that play a ripple where a tap lands. `fill` has to run before
 * `playAt`, which takes its slot as filled, and `hideFinished` has to be called repeatedly, as it
 * alone hides ripples that have ended.
 */
#include "exploration/touch/touch_effects.h"

#include "platform/motion/clip_player.h"
#include "platform/scenes/clone.h"

namespace casebook {

void TouchEffects::fill(SceneObject& pattern) {
    for (auto& effect : effects_) {
        effect = platform::clone(pattern)->get<platform::ClipPlayer>();
        effect->object().setActiveWithChildren(false);
    }
    // Not before, or each clone would hold copies of the earlier ones.
    for (const auto& effect : effects_) {
        effect->object().setParent(pattern);
    }
}

void TouchEffects::playAt(Vec2 point) {
    platform::ClipPlayer& effect = *effects_[effeNum_];
    // Counts 0 to 4 and then 0 again, so the sixth tap reuses the first ripple.
    effeNum_ = (effeNum_ + 1) % EFFECT_MAX;

    effect.object().setActiveWithChildren(true);
    effect.object().setPosition({point, effect.object().depth()});
    // The slot may still be playing from five taps ago.
    effect.stop();
    effect.play("effect_touch");
}

void TouchEffects::hideFinished() const {
    for (const auto& effect : effects_) {
        if (effect && effect->object().isActive() && !effect->isPlaying()) {
            effect->object().setActiveWithChildren(false);
        }
    }
}

} // namespace casebook
