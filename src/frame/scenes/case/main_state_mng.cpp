/*
 * Holds the case's progress through its main states and translates between a state, its top
 * object's name and its scene. One constant table serves the lookups in both directions, and one
 * shared Progress record holds what changes during play. Resident tops are kept there as handles
 * and found by name. Nothing here loads, shows or hides a scene; callers do that with the names
 * they get.
 */
#include "frame/scenes/case/main_state_mng.h"

#include "frame/log/debug.h"
#include "frame/scenes/scene.h"

namespace casebook {
namespace {

// One row ties a state to the name scene data uses for it and to its scene's name before the
// language is applied.
struct StatePlace {
    eMainState state;
    std::string_view topObject;
    std::string_view scene;
};

// Each state and each top object name appears in one row only, so a search by either is
// unambiguous. A new state needs a row here, or its name lookup gives an empty string and its
// scene cannot be found.
constexpr std::array<StatePlace, 8> places{{
    {eMainState::Info, MainStateMng::MainInfoTopObjName, MainStateMng::MainInfoTop},
    {eMainState::Question, MainStateMng::MainQuestionTopObjName, MainStateMng::MainQuestionTop},
    {eMainState::Outline, MainStateMng::MainOutlineTopObjName, MainStateMng::MainOutlineTop},
    {eMainState::Prolougue, MainStateMng::MainPrologueTopObjName, MainStateMng::MainPrologueTop},
    {eMainState::Spot, MainStateMng::MainSpotTopObjName, MainStateMng::MainSpotTop},
    {eMainState::Option, MainStateMng::MainOptionTopObjName, MainStateMng::MainOptionTop},
    {eMainState::Battle, MainStateMng::MainBattleTopObjName, MainStateMng::MainBattleTop},
    {eMainState::Prolougue2, MainStateMng::MainSearchCriminalTopObjName, MainStateMng::MainSearchCriminalTop},
}};

struct Progress {
    eMainState state = eMainState::Prolougue;
    eMainState stateBefore = eMainState::Invalid;
    int subID = 0;
    bool isSearchCriminalMode = false;
    std::vector<Handle<SceneObject>> residentSceneList;
};

Progress& progress() {
    return perRun<Progress>();
}

// Handles whose object is gone are skipped, so a destroyed top no longer counts as resident.
Handle<SceneObject> findResident(std::string_view name) {
    const auto& residents = progress().residentSceneList;
    const auto found = std::ranges::find_if(residents, [&](const auto& top) { return top && top->name() == name; });
    return found == residents.end() ? nullptr : *found;
}

} // namespace

eMainState MainStateMng::getState() {
    return progress().state;
}

eMainState MainStateMng::getBeforeState() {
    return progress().stateBefore;
}

void MainStateMng::setState(eMainState state) {
    // The old value moves into stateBefore in the same step: from Question, setting Option leaves
    // Option as the state and Question before it. Setting the same state twice makes both equal,
    // and the earlier one is forgotten.
    progress().stateBefore = std::exchange(progress().state, state);
    Debug::Log("NowState : {}", state);
}

// Resets the two states only. The sub id, the search mode and the resident list keep their values.
void MainStateMng::resetState() {
    progress().state = eMainState::Prolougue;
    progress().stateBefore = eMainState::Invalid;
}

int MainStateMng::getSubID() {
    return progress().subID;
}

void MainStateMng::setSubID(int id) {
    progress().subID = id;
}

bool MainStateMng::isSearchCriminalMode() {
    return progress().isSearchCriminalMode;
}

void MainStateMng::setSerchCriminalMode(bool flg) {
    progress().isSearchCriminalMode = flg;
}

std::string MainStateMng::getTopObjName(eMainState state) {
    const auto place = std::ranges::find(places, state, &StatePlace::state);
    return std::string(place == places.end() ? "" : place->topObject);
}

eMainState MainStateMng::stateOfTopObj(std::string_view name) {
    const auto place = std::ranges::find(places, name, &StatePlace::topObject);
    return place == places.end() ? eMainState::Invalid : place->state;
}

std::string MainStateMng::getTopObjScene(std::string_view name) {
    return getTopObjSceneByLanguage(name, LanguageParam::getCurrentLanguage());
}

std::string MainStateMng::getTopObjSceneByLanguage(std::string_view name, eLanguage lang) {
    const auto place = std::ranges::find(places, name, &StatePlace::topObject);
    if (place == places.end()) {
        Debug::LogWarning("Invalid StateName = {}", name);
        return {};
    }
    // For "main_spot" the row gives "main_spot_top", which is then turned into the name for the
    // language asked for.
    return Scene::inLanguage(place->scene, lang);
}

// Not in the table, because this scene is added to a spot and has no state of its own.
std::string MainStateMng::getPro2TopSceneName() {
    return Scene::inLanguage("main_pro2_spot_top", LanguageParam::getCurrentLanguage());
}

// Appends without looking for duplicates; of two tops with one name, the first that still exists
// is found.
void MainStateMng::setResidentTopObj(Handle<SceneObject> top) {
    progress().residentSceneList.push_back(std::move(top));
}

// Forgets the handles only; no scene is unloaded here.
void MainStateMng::clearResidentTopObj() {
    progress().residentSceneList.clear();
}

bool MainStateMng::isResidentTopObj(std::string_view name) {
    return bool(findResident(name));
}

// Logs an error when nothing is found, so ask isResidentTopObj first where a missing top is
// normal.
Handle<SceneObject> MainStateMng::getResidentTopObj(std::string_view name) {
    const auto top = findResident(name);
    if (!top) {
        Debug::LogError("Not Found Resident Top Object !!!{}", name);
    }
    return top;
}

} // namespace casebook
