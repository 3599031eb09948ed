/*
 * Offers tweens as plain functions. Those that start one pack a property, a mask of axes and an
 * end value into a single `Tween` for `Tweener::run`, which takes care of replacing and
 * completing. The others look for the object's `Tweener`, and an object without one simply has no
 * tweens.
 */
#include "platform/motion/tween.h"

#include "platform/motion/tweener.h"
#include "platform/world/scene_object.h"

namespace platform {
namespace {

constexpr Axes xyz = 0b0111;
constexpr Axes alpha = 0b1000;

void run(const AnimatedProperty& target, Vec4 to, float seconds, Ease ease) {
    Tweener::run(*target.object, {{.target = target, .to = to, .seconds = seconds, .ease = ease}});
}

} // namespace

void tweenPosition(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease) {
    // The fourth component is only filler, as the mask leaves it out.
    run({object, Property::WorldPosition, xyz}, {to, 0}, seconds, ease);
}

void tweenLocalPosition(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease) {
    run({object, Property::Position, xyz}, {to, 0}, seconds, ease);
}

void tweenLook(const Handle<SceneObject>& object, Vec3 point, float seconds, Ease ease) {
    // A point at the object's own position gives no direction to turn to, so the angles it already
    // has become the goal.
    const bool isThere = isNear(point, object->position());
    const Vec3 angles = isThere ? object->angles() : anglesOf(rotationTowards(point - object->position()));
    run({object, Property::WorldAngles, xyz}, {angles, 0}, seconds, ease);
}

void tweenScale(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease) {
    run({object, Property::Scale, xyz}, {to, 0}, seconds, ease);
}

void tweenAlpha(const Handle<SceneObject>& object, float to, float seconds, Ease ease) {
    // Fills all four components, of which the mask lets only the alpha through.
    run({object, Property::Color, alpha}, Vec4(to), seconds, ease);
}

bool isTweening(const Handle<SceneObject>& object) {
    const auto tweener = object ? object->get<Tweener>() : nullptr;
    return tweener && tweener->isRunning();
}

bool isTweeningInTree(const Handle<SceneObject>& object) {
    return object && object->findInTree(isTweening);
}

// Takes the handle by value, because the routine outlives the call and its condition refers to
// this copy on every check.
Routine untilTweensEnd(Handle<SceneObject> object) {
    co_await until([&] { return !isTweening(object); });
}

void stopTweens(const Handle<SceneObject>& object) {
    // The emptied component stays on the object, and the next tween uses it again.
    if (const auto tweener = object->get<Tweener>()) {
        tweener->clear();
    }
}

} // namespace platform
