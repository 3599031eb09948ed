#pragma once

#include "platform/motion/animated_property.h"
#include "platform/motion/repertoire.h"
#include "platform/world/component.h"

namespace platform {

struct TweenScript;

/// The authored tweens of an object. Once started they are tweens like any other: see "tween.h".
class NamedTweens final : public Component {
public:
    void describe(Fields& fields) override;

    bool has(std::string_view name) const { return tweens_.find(name) != nullptr; }
    /// False when it has no such tween.
    bool play(std::string_view name);
    void playAll();

private:
    void play(const TweenScript& script);

    Repertoire<TweenScript> tweens_;
    PropertyBinder binder_;
};

/// Starts the object's own tween of that name. False when it has none.
bool playNamedTween(const Handle<SceneObject>& object, std::string_view name);

} // namespace platform
