#pragma once

#include "platform/scenes/scene_loader.h"

namespace casebook {

/// Loads scenes beside those that are there, and unloads each once it has been emptied.
struct LoadLevelWrap {
    /// In the background; await the result. The scene goes at the first load after its last root object has been
    /// destroyed or moved into another scene. `check` runs before the scene is created.
    static platform::SceneLoad LoadLevelAdditiveAsync(std::string sceneName, platform::SceneLoader::Check check = {});

    // The platform calls these after every load and unload, from the first use of the class on.
    static void OnLoadedScene(std::string_view scene, platform::LoadMode sceneMode);
    static void OnUnloadedScene(std::string_view scene);
};

} // namespace casebook
