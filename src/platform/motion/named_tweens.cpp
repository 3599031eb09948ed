/*
 * Finds authored scripts by name and flattens their steps into one list of tweens, which is handed
 * to the object's `Tweener` in a single call. The order of the steps survives only as growing
 * delays.
 */
#include "platform/motion/named_tweens.h"

#include "platform/motion/notation.h"
#include "platform/motion/tweener.h"

namespace platform {

void NamedTweens::describe(Fields& fields) {
    fields("Tweens", tweens_);
}

bool NamedTweens::play(std::string_view name) {
    const auto script = tweens_.find(name);
    if (script) {
        play(*script);
    }
    return script != nullptr;
}

void NamedTweens::playAll() {
    for (const auto& entry : tweens_.entries()) {
        play(*entry.motion);
    }
}

// `time` is where the current step begins. After a first step with a delay of 0.1 and 0.3 seconds,
// the second begins at 0.4.
void NamedTweens::play(const TweenScript& script) {
    std::vector<Tween> tweens;
    float time = 0;
    for (const TweenScript::Step& step : script.steps) {
        for (const auto& [target, value] : step.from) {
            // With no duration, this tween sets its value as soon as its delay is reached.
            tweens.push_back({.target = binder_.bind(object(), target), .to = value, .delay = time});
        }
        time += step.delay;
        for (const auto& [target, value] : step.to) {
            tweens.push_back(
                {binder_.bind(object(), target), step.startOf(target), value, time, step.seconds, step.ease});
        }
        time += step.seconds;
    }
    Tweener::run(object(), std::move(tweens));
}

bool playNamedTween(const Handle<SceneObject>& object, std::string_view name) {
    // Stops at the first component that knows the name, so a later one with the same name does not
    // play.
    return std::ranges::any_of(object->getAll<NamedTweens>(),
                               [name](const auto& tweens) { return tweens->play(name); });
}

} // namespace platform
