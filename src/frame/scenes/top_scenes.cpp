/*
 * Gives some top-level scenes their own steps within the shared scene start. The evaluation and
 * the epilogue load a mystery's sub-scene by id through one common routine, which then lets that
 * sub-scene's settings join it to the running scene.
 */
#include "frame/scenes/top_scenes.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/load_level_wrap.h"
#include "frame/scenes/start_settings.h"
#include "frame/settings/global.h"
#include "platform/graphics/screen.h"

namespace casebook {
namespace {

void allowRotation() {
    platform::Screen::setOrientation(platform::Orientation::AutoRotation);
}

Routine loadShareOfMystery(int id, eScene scene) {
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(Scene::getSceneName(id, scene));
    if (const auto setting = findComponent<SceneStartSetting>()) {
        // Awaited, so the routine ends only when the settings are done. A sub-scene without them
        // is used as loaded.
        co_await setting->applySettings();
    }
}

} // namespace

Routine GameInitializeScene::firstRun() {
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(Scene::getStaticResourcesSceneName());
    // The scene's own start waits for both services, which must exist by then.
    co_await until(&Global::isInstance);
    co_await until(&EventPlayer::isInstance);
    co_await run(startScene());
    allowRotation();
    Debug::Log("Set Orientation AutoRotation");
}

void TitleScene::onAwake() {
    allowRotation();
}

void DataSelectScene::ParentActiveEnable() {
    activate(object().child("sub_menu"));
}

Routine EpilogueScene::loadSubScene(int id) {
    return loadShareOfMystery(id, eScene::EpilogueTop);
}

Routine MysteryEvalutionScene::loadSubScene(int id) {
    return loadShareOfMystery(id, eScene::MysteryEvaluation);
}

void MysteryEvalutionScene::ParentActiveEnable() {
    for (const auto& menu : Menus) {
        activate(menu);
    }
}

} // namespace casebook
