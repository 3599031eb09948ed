#include "app/components.h"

#include "platform/scenes/component_registry.h"

namespace casebook {

void addGameComponents(platform::ComponentRegistry&) {}

} // namespace casebook
