#pragma once

#include "platform/motion/animated_property.h"
#include "platform/motion/easing.h"
#include "platform/world/component.h"

#include <optional>

namespace platform {

/// One property on its way to a value.
struct Tween {
    AnimatedProperty target;
    /// None stands for the value that it finds when its delay is over.
    std::optional<Vec4> from;
    Vec4 to{0};
    float delay = 0;
    float seconds = 0;
    Ease ease = Ease::OutExpo;
    double elapsed = 0;

    void advance(float delta);
    bool isOver() const { return elapsed >= delay + seconds; }
};

/// Runs the tweens of its object, which gets one with its first tween.
class Tweener final : public Component {
public:
    /// They replace what runs on their properties, but not each other.
    static void run(SceneObject& owner, std::vector<Tween> tweens);
    /// The frame's step.
    static void advanceAll();

    bool isRunning() const { return !tweens_.empty(); }
    void clear() { tweens_.clear(); }

private:
    void enabled() override;
    void disabled() override;

    void giveWayTo(const Tween& newer);
    void advance(float seconds);
    void complete();

    std::vector<Tween> tweens_;
};

} // namespace platform
