#pragma once

#include "platform/world/routine.h"

#include <string>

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

/// Hands a command's progress to the log overlay.
void trace(std::string_view step);

/// The event viewer's part in the frame. Call the others only while `isPlaying`.
namespace viewer {

bool isPlaying();

// The case start: before it reads the selected case, once the case's record is loaded, and in place of its fade-in.
void selectCase();
platform::Routine fakeProgress();
platform::Routine playEvent();

/// Whether a scene start may play its start list.
bool allowsStartLists();

// The event runner: when its last command or list has ended, and when it has loaded a top-level scene.
platform::Routine eventsEnded(std::string reservedScene);
void sceneChanged(const std::string& scene);

} // namespace viewer
} // namespace casebook::debug
