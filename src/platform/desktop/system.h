#pragma once

#include "platform/base/machine.h"

#include <filesystem>

// What the program asks of the operating system.
namespace platform {

/// All but the build's flag and the display.
Machine describeMachine();

/// Where this user's programs keep their data. Throws when the user has no home.
std::filesystem::path userDataFolder();
/// The folder of that name beside the running program, or else beside one of the folders above it. Throws when there
/// is none.
std::filesystem::path findNearProgram(std::string_view folderName);

/// Hands the address to the browser as one argument; no shell sees it. A failure is reported.
void openInBrowser(std::string url);

/// From now on a large block of memory goes back to the system when it is freed. Otherwise the textures of scenes that
/// have gone leave holes in the heap.
void returnLargeBlocksWhenFreed();

/// From now on SIGTERM, SIGINT and SIGHUP ask the program to end, rather than end it. A write to a closed pipe, or
/// past the limit on a file's size, just fails.
void catchStopSignals();
bool wasAskedToStop();

} // namespace platform
