#pragma once

#include "platform/scenes/content.h"
#include "platform/world/scene_object.h"

namespace platform {

/// Reads and checks a scene file, and gives its root objects as drafts. Throws `ContentError`.
std::vector<std::shared_ptr<SceneObject>> readScene(const ContentFile& file);

} // namespace platform
