#pragma once

#include "platform/world/scene_object.h"

namespace platform {

/// Copies an object's tree with its editor fields; references within the tree point into the copy. The copy is a root
/// with the original's local pose, and "(Clone)" after its name.
Handle<SceneObject> clone(const SceneObject& original);

} // namespace platform
