#pragma once

namespace platform {
class ComponentRegistry;
}

namespace casebook {

/// Registers every class of the game that a scene file can name.
void addGameComponents(platform::ComponentRegistry& registry);

} // namespace casebook
