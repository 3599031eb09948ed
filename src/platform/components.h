/*
 * Declares the function that enters the platform's components in a registry.
 */
#pragma once

namespace platform {

class ComponentRegistry;

void addPlatformComponents(ComponentRegistry& registry);

} // namespace platform
