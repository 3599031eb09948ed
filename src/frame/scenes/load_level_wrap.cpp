#include "frame/scenes/load_level_wrap.h"

#include "platform/base/per_run.h"
#include "platform/scenes/content.h"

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

platform::SceneLoad LoadLevelWrap::LoadLevelAdditiveAsync(std::string sceneName) {
    platform::perRun<Loads>().sceneNameList.push_back(sceneName);
    return platform::scenes().loadInBackground(std::move(sceneName));
}

void LoadLevelWrap::OnLoadedScene(std::string_view, platform::LoadMode) {
    std::erase_if(platform::perRun<Loads>().sceneNameList, [](const std::string& name) {
        return platform::scenes().isEmpty(name) && platform::scenes().unload(name);
    });
}

void LoadLevelWrap::OnUnloadedScene(std::string_view) {
    platform::releaseUnusedAssets();
}

} // namespace casebook
