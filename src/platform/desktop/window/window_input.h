#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace platform {

/// Queues a touch, mouse or keyboard event as the game's input, and ignores any other. `windowPoints` is the window's
/// size in the mouse's units, which on a dense display are larger than pixels.
void postAsInput(const SDL_Event& event, glm::ivec2 windowPoints);

} // namespace platform
