#pragma once

#include "platform/scenes/content.h"
#include "platform/scenes/node.h"

namespace platform {

/// Reads a YAML file of the content folder, and replaces every map with a `use` key by that template: its parameters
/// filled in from `with`, and the map's other entries laid over it.
Node readWithTemplates(const ContentFile& file);

} // namespace platform
