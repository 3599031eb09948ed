#pragma once

#include "platform/scenes/content.h"
#include "platform/scenes/node.h"
#include "platform/world/scene_object.h"

namespace platform {

class FieldPlaces;

/// Reads and checks a scene file, and gives its root objects as drafts. Throws `ContentError`. With `places`, also
/// notes where each value of the drafts was written.
std::vector<std::shared_ptr<SceneObject>> readScene(const ContentFile& file, FieldPlaces* places = nullptr);
/// The same from a file that `readWithTemplates` has read.
std::vector<std::shared_ptr<SceneObject>> readScene(const Node& file, FieldPlaces* places = nullptr);

} // namespace platform
