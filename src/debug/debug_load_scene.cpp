/*
 * Loads the listed scenes in turn, waiting for each, then reports itself started. Without a
 * factory it loads none and is started at once.
 */
#include "debug/debug_load_scene.h"

#include "debug/debug_menu_factory.h"
#include "platform/scenes/scene_loader.h"

namespace casebook {

void DebugLoadScene::describe(Fields& fields) {
    fields("LoadSceneNames", LoadSceneNames);
}

Routine DebugLoadScene::firstRun() {
    if (DebugMenuFactory::isInstance()) {
        // Walks a copy, since the routine is suspended between names.
        for (const auto names = LoadSceneNames; const std::string& name : names) {
            co_await platform::scenes().loadInBackground(name);
        }
    }
    isStarted_ = true;
}

} // namespace casebook
