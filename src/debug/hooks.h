#pragma once

// All that the rest of the game knows of the debug tools.
namespace casebook::debug {

/// A run with a debug-menu factory is a debug build.
bool hasMenuFactory();

/// Whether the debug tools are still loading their scenes, which the first scene start waits for.
bool isLoadingScenes();

/// Whether the editor for the talkers' eyes and mouths is switched on. No tap sends a page meanwhile.
bool isEditingTalkerParts();

/// The talk stage's GUI pass: that editor, while it is on and the debug menu is closed.
void drawTalkerPartsEditor();

} // namespace casebook::debug
