#pragma once

// What lies under the finger in a spot.

#include "frame/vocabulary.h"

namespace casebook {

/// In the overlay camera's units. What lies further from it cannot be tapped.
inline constexpr float RAY_DISTANCE = 400;

/// The nearest object under that pixel on the layer "2D": a control, a window or the input block.
Handle<SceneObject> controlAt(Vec2 pixel);
/// The same on the layer "Touch": a marker, or a camera point's button.
Handle<SceneObject> touchableAt(Vec2 pixel);

} // namespace casebook
