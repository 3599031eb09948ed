#include "platform/components.h"

#include "platform/scenes/component_registry.h"
#include "platform/world/box_collider.h"

namespace platform {

void addPlatformComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>();
}

} // namespace platform
