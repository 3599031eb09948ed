#pragma once

// All that the rest of the game knows of the debug tools.
namespace casebook::debug {

/// A run with a debug-menu factory is a debug build.
bool hasMenuFactory();

/// Whether the debug tools are still loading their scenes, which the first scene start waits for.
bool isLoadingScenes();

} // namespace casebook::debug
