/*
 * Builds scene names from two constant tables, one for the top-level scenes and one for the scenes
 * of a mystery, and converts between scenes and main states by the second. The functions that take
 * a language do the work; those without one pass on the current language. A lookup that fails is
 * logged and ends in an empty name or an Invalid value, so callers have to expect both.
 */
#include "frame/scenes/scene.h"

#include "frame/log/debug.h"

#include <algorithm>
#include <array>

namespace casebook {
namespace {

struct TopScene {
    eScene id;
    std::string_view name;
    /// What a mystery's own share of it is called, if it has one.
    std::string_view nameInMystery = {};
};

// Searched by id and never by index: the ids skip 7, so Credit has the value 8 but stands at index
// 7.
constexpr std::array<TopScene, 9> topScenes{{
    {eScene::GameInitialize, "game_initialize"},
    {eScene::Logo, "logo"},
    {eScene::Title, "title"},
    {eScene::MysterySelect, "mystery_select_top", "select"},
    {eScene::MainTop, "main_top"},
    {eScene::MysteryEvaluation, "evaluation_top", "evaluation"},
    {eScene::EpilogueTop, "epilogue_top", "epilogue"},
    {eScene::Credit, "credit", "credit"},
    {eScene::DataSelect, "data_select", "data_select"},
}};

struct MysteryScene {
    eMainScenes id;
    std::string_view name;
    // Stays Invalid for a scene that no main state stands for, such as the settings or the save
    // data.
    eMainState state = eMainState::Invalid;
};

// Suspect and Desktop have no row, so asking for their name or state fails with a log entry.
constexpr std::array<MysteryScene, 10> mysteryScenes{{
    {eMainScenes::Setting, "setting"},
    {eMainScenes::Prolougue, "prolougue", eMainState::Prolougue},
    {eMainScenes::Question, "question", eMainState::Question},
    {eMainScenes::Outline, "outline", eMainState::Outline},
    {eMainScenes::Info, "info", eMainState::Info},
    {eMainScenes::Spot, "spot", eMainState::Spot},
    {eMainScenes::Battle, "battle", eMainState::Battle},
    {eMainScenes::Prolougue2, "pro2", eMainState::Prolougue2},
    {eMainScenes::Prolougue2Spot, "pro2_spot"},
    {eMainScenes::SaveData, "save_data"},
}};

// Ids count from 0 and names from 1, padded to three digits: id 11 with "spot" gives "m012_spot"
// and then the language ending.
std::string ofMystery(int id, std::string_view name, eLanguage lang) {
    return Scene::inLanguage(platform::format("m{:03}_{}", id + 1, name), lang);
}

} // namespace

std::string Scene::inLanguage(std::string_view baseName, eLanguage lang) {
    return platform::format("{}_{}", baseName, LanguageParam::getLanguageName(lang));
}

// The cast relies on both enums giving a scene the same number, as with Evaluation and
// MysteryEvaluation, both 5. A new scene has to get the same value in each. Only the ends of the
// range are tested, so the unused 7 passes here and fails later, when its name is looked up.
eScene Scene::getScene(eSceneSetter scene_setter) {
    const auto scene = static_cast<eScene>(scene_setter);
    if (scene < eScene::GameInitialize || scene >= eScene::Num) {
        Debug::LogWarning("Not Scene Type {}", scene_setter);
        return eScene::Invalid;
    }
    return scene;
}

// Fails in two cases: the scene has no row, like Suspect, or its row has no state, like Setting.
eMainState Scene::getMainState(eMainScenes scene) {
    const auto found = std::ranges::find(mysteryScenes, scene, &MysteryScene::id);
    if (found == mysteryScenes.end() || found->state == eMainState::Invalid) {
        Debug::LogError("Invalid Value !!{}", scene);
        return eMainState::Invalid;
    }
    return found->state;
}

eMainScenes Scene::getMainScene(eMainState scene) {
    const auto found = std::ranges::find(mysteryScenes, scene, &MysteryScene::state);
    // Invalid needs its own test, because the search finds it in the first row without a state and
    // would otherwise answer Setting.
    if (found == mysteryScenes.end() || scene == eMainState::Invalid) {
        Debug::LogError("Invalid Value !!{}", scene);
        return eMainScenes::Invalid;
    }
    return found->id;
}

std::string Scene::getSceneNameByLanguage(eSceneSetter scene_setter, eLanguage lang) {
    const eScene scene = getScene(scene_setter);
    const auto found = std::ranges::find(topScenes, scene, &TopScene::id);
    if (found == topScenes.end()) {
        Debug::LogWarning("Not Scene {}", scene);
        return {};
    }
    // The first scene is the one top-level scene whose name has no language ending.
    return scene == eScene::GameInitialize ? std::string(found->name) : inLanguage(found->name, lang);
}

std::string Scene::getStaticResourcesSceneNameByLanguage(eLanguage lang) {
    return inLanguage(StaticResrouces, lang);
}

std::string Scene::getMainTopCommonResourcesSceneNameByLanguage(eLanguage lang) {
    return inLanguage(MainTopCommonResourcesStr, lang);
}

std::string Scene::getMainTopCommonSubResourcesSceneNameByLanguage(eLanguage lang) {
    return inLanguage(MainTopCommonSubResourcesStr, lang);
}

std::string Scene::getMainSceneNameByLanguage(int id, eMainScenes main_scene, eLanguage lang) {
    const auto found = std::ranges::find(mysteryScenes, main_scene, &MysteryScene::id);
    if (found == mysteryScenes.end()) {
        Debug::LogWarning("None MainScene : {}", main_scene);
        return {};
    }
    return ofMystery(id, found->name, lang);
}

// For id 0, a sub_id of 2 gives "m001_spot2" and a sub_id of 0 or less gives "m001_spot", each
// with the language ending. Further spots are not in the table, so no number is refused here.
std::string Scene::getMainSpotTopSceneNameByLanguage(int id, int sub_id, eLanguage lang) {
    return sub_id > 0 ? ofMystery(id, platform::format("spot{}", sub_id), lang)
                      : getMainSceneNameByLanguage(id, eMainScenes::Spot, lang);
}

// Top-level scenes without a share in the mystery, such as Logo or MainTop, are logged and give an
// empty name.
std::string Scene::getSceneNameByLanguage(int id, eScene scene, eLanguage lang) {
    const auto found = std::ranges::find(topScenes, scene, &TopScene::id);
    if (found == topScenes.end() || found->nameInMystery.empty()) {
        Debug::LogWarning("None Scene : {}", scene);
        return {};
    }
    return ofMystery(id, found->nameInMystery, lang);
}

// The language is read at each call, so a name that was kept from before a change of language
// still has the old ending.
std::string Scene::getSceneName(eSceneSetter scene_setter) {
    return getSceneNameByLanguage(scene_setter, LanguageParam::getCurrentLanguage());
}

std::string Scene::getStaticResourcesSceneName() {
    return getStaticResourcesSceneNameByLanguage(LanguageParam::getCurrentLanguage());
}

std::string Scene::getMainTopCommonResourcesSceneName() {
    return getMainTopCommonResourcesSceneNameByLanguage(LanguageParam::getCurrentLanguage());
}

std::string Scene::getMainTopCommonSubResourcesSceneName() {
    return getMainTopCommonSubResourcesSceneNameByLanguage(LanguageParam::getCurrentLanguage());
}

std::string Scene::getMainSceneName(int id, eMainScenes main_scene) {
    return getMainSceneNameByLanguage(id, main_scene, LanguageParam::getCurrentLanguage());
}

std::string Scene::getMainSpotTopSceneName(int id, int sub_id) {
    return getMainSpotTopSceneNameByLanguage(id, sub_id, LanguageParam::getCurrentLanguage());
}

// Not the same scene as the overload without an id gives: for MysterySelect that one begins with
// "mystery_select_top", and this one, for id 0, with "m001_select".
std::string Scene::getSceneName(int id, eScene scene) {
    return getSceneNameByLanguage(id, scene, LanguageParam::getCurrentLanguage());
}

} // namespace casebook
