#pragma once

#include "platform/motion/easing.h"
#include "platform/world/geometry.h"
#include "platform/world/handle.h"
#include "platform/world/routine.h"

// A tween runs on its object, in game time, from the call that starts it. It replaces a running tween of the same
// property. Without time to run in, on an inactive object, or when its object is deactivated, it completes at once.
namespace platform {

class SceneObject;

/// To a position in the world.
void tweenPosition(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease = Ease::OutExpo);
void tweenLocalPosition(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease = Ease::OutExpo);
/// Turns it the way that it would have to face, from where it stands now, to look at a point in the world.
void tweenLook(const Handle<SceneObject>& object, Vec3 point, float seconds, Ease ease = Ease::OutExpo);
/// To a local scale.
void tweenScale(const Handle<SceneObject>& object, Vec3 to, float seconds, Ease ease = Ease::OutExpo);
/// The alpha of its own renderer's colour. Its children are left alone.
void tweenAlpha(const Handle<SceneObject>& object, float to, float seconds, Ease ease = Ease::OutExpo);

/// Whether a tween, named or not, runs on the object itself. False for an empty handle.
bool isTweening(const Handle<SceneObject>& object);
/// The same for the object or any below it.
bool isTweeningInTree(const Handle<SceneObject>& object);
/// Waits for as long as `isTweening` holds.
Routine untilTweensEnd(Handle<SceneObject> object);
/// Removes the object's own tweens, and leaves it as it is now.
void stopTweens(const Handle<SceneObject>& object);

} // namespace platform
