#pragma once

#include "frame/vocabulary.h"

#include <array>

namespace platform {
class ClipPlayer;
}

namespace casebook {

/// The ripples that taps leave on the spot. They are made once and take turns, so a tap creates nothing.
class TouchEffects {
public:
    static constexpr size_t EFFECT_MAX = 5;

    /// Makes them as hidden children of the pattern, which has the clip "effect_touch".
    void fill(SceneObject& pattern);
    /// Restarts the oldest at that point of the overlay.
    void playAt(Vec2 point);
    void hideFinished() const;

private:
    std::array<Handle<platform::ClipPlayer>, EFFECT_MAX> effects_;
    size_t effeNum_ = 0;
};

} // namespace casebook
