#include "frame/scenes/load_level_wrap.h"

#include "platform/base/per_run.h"
#include "platform/scenes/content.h"

#include <algorithm>

namespace casebook {
namespace {

struct Loads {
    Loads() {
        platform::scenes().onLoaded(&LoadLevelWrap::OnLoadedScene);
        platform::scenes().onUnloaded(&LoadLevelWrap::OnUnloadedScene);
    }

    /// One entry for each load, so a name may stand more than once.
    std::vector<std::string> sceneNameList;
};

} // namespace

platform::SceneLoad LoadLevelWrap::LoadLevelAdditiveAsync(std::string sceneName, platform::SceneLoader::Check check) {
    platform::perRun<Loads>().sceneNameList.push_back(sceneName);
    return platform::scenes().loadInBackground(std::move(sceneName), std::move(check));
}

void LoadLevelWrap::OnLoadedScene(std::string_view, platform::LoadMode mode) {
    auto& names = platform::perRun<Loads>().sceneNameList;
    if (mode == platform::LoadMode::Whole) {
        // The scenes have gone and their names stay. Once each is enough, however often a case is entered.
        std::ranges::sort(names);
        names.erase(std::ranges::unique(names).begin(), names.end());
    }
    std::erase_if(names, [](const std::string& name) {
        return platform::scenes().isEmpty(name) && platform::scenes().unload(name);
    });
}

void LoadLevelWrap::OnUnloadedScene(std::string_view) {
    platform::releaseUnusedAssets();
}

} // namespace casebook
