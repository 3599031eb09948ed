/*
 * Loads the scenes that make up a case's parts and readies their objects. Loading adds a scene by
 * name, applies the start setting that matches its type and, for some parts, collects the event
 * objects. `StartSetup` then runs over the collected objects, so it has to follow the loading. The
 * `ParentActiveEnable` methods switch on the menus that each part needs.
 */
#include "frame/scenes/case/main_scenes.h"

#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/load_level_wrap.h"
#include "frame/scenes/start_settings.h"
#include "platform/controls/scroll_list.h"
#include "platform/graphics/renderer.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/outline/operate_film.h"

namespace casebook {
namespace {

Handle<MainStartSetting> findStartSetting(eMainScenes scene) {
    const auto settings = findComponents<MainStartSetting>();
    const auto found = std::ranges::find(settings, scene, [](const auto& setting) { return setting->SceneType; });
    // The first setting of that type wins, and null means that there is none.
    return found == settings.end() ? nullptr : *found;
}

Routine addSearchForCriminalToSpot(int id) {
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(MainStateMng::getPro2TopSceneName());
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(Scene::getMainSceneName(id, eMainScenes::Prolougue2Spot));
    // The lookups wait for both loads, as the objects must exist before they can be moved under
    // the menu.
    SceneObject& menu = *findObject("KVO_SpotMainMenu");
    for (const char* name : {"SearchCriminalSpot", "SearchCriminalSpotTop"}) {
        findObject(name)->setParent(menu);
    }
}

} // namespace

void SceneMainBase::describe(Fields& fields) {
    SceneBase::describe(fields);
    fields("IsSingleScenePlay", IsSingleScenePlay)("SceneType", SceneType);
}

Routine SceneMainBase::untilAllPrepared() {
    for (const auto& scene : findComponents<SceneMainBase>()) {
        // The list is taken once, so scenes added later are not waited for. A scene that is
        // destroyed meanwhile ends its own wait.
        co_await until([&] { return !scene || scene->isFinishStart(); });
    }
}

void SceneMainBase::onAwake() {
    // A scene played by itself derives the main state from its own type.
    if (IsSingleScenePlay) {
        MainStateMng::setState(Scene::getMainState(SceneType));
    } else {
        IsMainSceneClass = true;
    }
}

Routine SceneMainBase::loadSubScene(int id) {
    if (SceneType == eMainScenes::Invalid) {
        co_return;
    }
    // A spot's scene name depends on the sub ID as well as on the case.
    const std::string sceneName = SceneType == eMainScenes::Spot
                                      ? Scene::getMainSpotTopSceneName(id, MainStateMng::getSubID())
                                      : Scene::getMainSceneName(id, SceneType);
    Debug::Log("sceneName {}", sceneName);
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(sceneName);
    // Sought only after the load, so that a setting in the added scene is found. Without one,
    // `settingInfo` stays as it was.
    if (const auto setting = findStartSetting(SceneType)) {
        co_await setting->applySettings();
        settingInfo = setting;
    }
}

Routine SceneMainBase::loadSubSceneWithObjects(int id) {
    // The class is named to bypass the overrides: `MainOutlineScene::loadSubScene` calls this
    // method, and a virtual call would lead back to it without end.
    co_await SceneMainBase::loadSubScene(id);
    collectObjBases();
}

void SceneMainBase::StartSetup() {
    for (const auto& each : getObjBases()) {
        // Empty handles in the list are passed over.
        if (each) {
            each->headSetup();
        }
    }
}

void MysteryProlougeScene::ParentActiveEnable() {
    // The two menu layouts exclude each other: where this one is found, "sub_menu" is not touched.
    if (activate(object().child("KVO_SubMenu"))) {
        return;
    }
    if (const auto menu = activate(object().child("sub_menu"))) {
        activate(FindObjectWithNameFilter(*menu, "Ef_cutin_prologue"));
        activate(menu->child("explanation_end"));
    }
}

void MainQuestionScene::ParentActiveEnable() {
    activate(object().child("sub_menu"));
}

Routine MainOutlineScene::loadSubScene(int id) {
    co_await loadSubSceneWithObjects(id);
    // Linked by name once loading is over, when the list can be found.
    findComponent<OperateFilm>()->List = findComponent<platform::ScrollList>("scrolllist_film");
}

void MainOutlineScene::ParentActiveEnable() {
    activate(object().child("sub_outline_menu"));
}

Routine MainInfoScene::loadSubScene(int id) {
    Debug::Log("Load Info ");
    co_await loadSubSceneWithObjects(id);
    Debug::Log("Load Info Finish ");
}

void MainInfoScene::ParentActiveEnable() {
    activate(object().child("sub_info_menu"));
}

void MainBattleScene::ParentActiveEnable() {
    if (const auto menu = activate(object().child("sub_menu"))) {
        activate(FindObjectWithNameFilter(*menu, "dcut_criminal"));
        // A path with a slash reaches one level deeper, so a parent and its child have separate
        // entries, the parent first.
        for (const char* path : {"dcut_pelka", "Ef_cutin01", "Ef_cutin01/ctt1", "Ef_card_success_hit_r",
                                 "Ef_card_failure_hit_r", "Ef_card_failure_hit_r/Ef_failure_hit_02"}) {
            activate(menu->child(path));
        }
    }
}

Routine MainSpotScene::loadSubScene(int id) {
    const auto progress = [] { return SaveDataMediator::Instance()->getCurrentMysteryEnvData(); };
    // The progress decides what to load, so nothing is loaded until it is there. It is fetched
    // anew at each call.
    co_await until(progress);
    // Until the question has been reached, the search for the criminal is added, and before the
    // spot's own scene.
    if (!progress()->IsArriveQuestion) {
        co_await addSearchForCriminalToSpot(id);
    }
    co_await loadSubSceneWithObjects(id);
}

void MainSpotScene::ParentActiveEnable() {
    activate(object().child("KVO_SpotSubMenu"));
    if (const auto effect = activate(object().child("KVO_SpotSubMenu/effect_touch"))) {
        if (const auto renderer = effect->get<platform::Renderer>()) {
            // The effect's object is active but stays undrawn until its renderer is enabled.
            renderer->setEnabled(false);
        }
    }
}

} // namespace casebook
