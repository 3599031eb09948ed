/*
 * Starts a case: it loads the scenes that all states share, decides between a fresh start and a
 * resume, and enters the first state before the loading screen goes. The steps build on each
 * other, as save data yields the record, the record is checked before it is used, and the cards
 * are set up before any state runs. Resident scenes are registered in MainStateMng, so that later
 * changes find them loaded. Input is blocked until the first state's start has ended, after which
 * this object removes itself and the fade-in may begin.
 */
#include "frame/scenes/case/main_top_scene.h"

#include "debug/hooks.h"
#include "dialogue/case_references.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_scenes.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/load_level_wrap.h"
#include "frame/settings/side_banner.h"
#include "frame/sound/common_snd_player.h"
#include "platform/graphics/camera.h"
#include "save/mystery/save_mystery_data.h"
#include "save/mystery/save_mystery_data_setter.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {
namespace {

Routine loadMysteryScene(eMainScenes scene) {
    const int id = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(Scene::getMainSceneName(id, scene));
}

/// The state that a case begins in has no state to stay in instead: without its top object, as a root with a state's
/// scene class, the case would stay on its loading screen.
platform::SceneLoader::Check requireStateTop(std::string topName) {
    // Captures the name by copy, because the check runs during the load, after this function has
    // returned.
    return [topName](const std::vector<std::shared_ptr<SceneObject>>& roots) {
        const auto top = std::ranges::find(roots, topName, &SceneObject::name);
        if (top == roots.end() || !(*top)->get<SceneMainBase>()) {
            throw ContentError(
                format("no root object \"{}\" with a state's scene class, such as MainSpotScene", topName));
        }
    };
}

/// The store may name a state or a spot that this case does not have.
bool hasScenesToResume(const SaveMysteryData& record, const SaveMysteryEnvData& progress) {
    const int id = progress.getID();
    const auto has = [id](eMainScenes scene) { return platform::scenes().exists(Scene::getMainSceneName(id, scene)); };
    // Spot 0 needs no scene of its own here, but a record with sub id 2 is refused unless that
    // spot's scene exists.
    if (record.SubID > 0 && !platform::scenes().exists(Scene::getMainSpotTopSceneName(id, record.SubID))) {
        return false;
    }
    switch (record.StartState) {
        case eMainState::Prolougue: return true;
        case eMainState::Prolougue2: return has(eMainScenes::Prolougue2);
        default:
            // Before the question has been reached, a later state such as Question can resume only
            // if the case has the Prolougue2Spot scene.
            return !MainStateMng::getTopObjName(record.StartState).empty() &&
                   (progress.IsArriveQuestion || has(eMainScenes::Prolougue2Spot));
    }
}

/// A record that is left from a finished or abandoned play is cleared. One that cannot be resumed keeps its cards and
/// flags, and begins with the prologue.
Routine beginPlay(std::shared_ptr<SaveMysteryData> record, std::shared_ptr<SaveMysteryEnvData> progress) {
    // Done before the check below, so that values left from an earlier play are not what gets
    // tested.
    if (!progress->IsPlaying && record->IsDirty) {
        co_await run(record->resetSaveData());
    }
    if (!hasScenesToResume(*record, *progress)) {
        Debug::LogWarning("The case cannot resume in the state {} with the sub id {}", int(record->StartState),
                          record->SubID);
        record->setStartState(eMainState::Prolougue);
        record->setSubID(0);
    }
    progress->setOnePlayedFlg(true);
}

// Starts a fade only if music is playing, but waits for silence either way.
Routine silenceMusic() {
    if (CommonSndPlayer::Instance()->isPlaying(eAudio::BGM)) {
        fadeOutMusic();
    }
    co_await untilMusicEnds();
}

} // namespace

void MainTopScene::describe(Fields& fields) {
    fields("PrologueFadeIn", PrologueFadeIn)("ResidentScene", ResidentScene);
    fields("CheckLoadTimeToConsole", CheckLoadTimeToConsole);
}

void MainTopScene::debugDrawTime(std::string_view text) const {
    if (CheckLoadTimeToConsole) {
        Debug::Log("{}{:.3f}", text, frameClock().realTime());
    }
}

void MainTopScene::created() {
    loading_ = findObject("Nowloading");
    if (!loading_) {
        // The camera is switched off only when there is a loading screen, and removeLoadingScreen
        // switches it on again.
        Debug::LogError("Nowloading Object NULL {}", name());
    } else if ((orthoCamera = findComponent<platform::Camera>("OrthoCamera"))) {
        orthoCamera->setEnabled(false);
    }
}

Routine MainTopScene::firstRun() {
    const double startTime = frameClock().realTime();
    while (!SaveDataMediator::isInstance()) {
        Debug::Log("Wait SaveData ");
        co_await nextFrame();
    }
    co_await startCase();
    removeLoadingScreen();
    if (debug::viewer::isPlaying()) {
        run(debug::viewer::playEvent());
        co_return;
    }
    Debug::Log("Start : {} : {:.3f}", name(), frameClock().realTime() - startTime);
    // Started without waiting. A fresh start without PrologueFadeIn begins no fade-in here.
    if (isResuming_ || PrologueFadeIn) {
        run(Fade::startFadeIn());
    }
}

Routine MainTopScene::startCase() {
    // Leaving a case does not empty the list, so handles from the last one could otherwise pass
    // for residents of this one.
    MainStateMng::clearResidentTopObj();
    debugDrawTime("Call MainTopScene.Begin() ");
    const InputBlock block;
    if (const auto stage = TalkResources::Instance()) {
        stage->heartType = TalkParam::eHeartType::Beat01;
    }
    co_await loadStandardScenes();

    const auto record = currentMystery();
    const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    // Without both, no state is entered; firstRun still takes the loading screen away.
    if (!record || !progress) {
        platform::report(platform::Severity::Fault, "the selected mystery has no {}",
                         record ? "entry in Global" : "SaveMysteryDataSetter");
        co_return;
    }
    // May put the record back to the prologue and spot 0, so it has to run before StartState and
    // SubID are read below.
    co_await beginPlay(record, progress);
    co_await loadSettingScene();
    co_await loadResidentScenes();

    isResuming_ = progress->IsPlaying;
    // Both are set before the first state loads, because loadFirstState and enterFirstState take
    // its name from MainStateMng.
    MainStateMng::setSubID(record->SubID);
    MainStateMng::setState(isResuming_ ? record->StartState : eMainState::Prolougue);
    co_await loadFirstState();
    co_await enterFirstState();
}

Routine MainTopScene::loadStandardScenes() {
    debugDrawTime("Load Standard Scenes ");
    if (debug::viewer::isPlaying()) {
        debug::viewer::selectCase();
    }
    co_await loadMysteryScene(eMainScenes::SaveData);
    const auto setter = findComponent<SaveMysteryDataSetter>();
    // Without a setter the wait ends at once, and startCase then reports what is missing.
    co_await until([&] { return !setter || setter->isSetup(); });
    if (debug::viewer::isPlaying()) {
        co_await run(debug::viewer::fakeProgress());
    }
    co_await platform::scenes().loadInBackground(Scene::getMainTopCommonResourcesSceneName());
    debugDrawTime("Finish Load Standard Scenes ");
}

Routine MainTopScene::loadSettingScene() {
    debugDrawTime("Load Setting Scenes ");
    co_await loadMysteryScene(eMainScenes::Setting);
    // Runs alongside the rest of the loading, which does not wait for it.
    run(warnOfUnknownReferences(SaveDataMediator::Instance()->getCurrentSelectMysteryID()));
    debugDrawTime("Finish Load Setting  Scenes ");
    // Card set-up before this point would find an empty registry and finish without setting up a
    // single card.
    co_await untilFound(&MainSetting::isAwaked, "MainSetting Not Awaked");
    co_await MainSetting::setUpCards();
    debugDrawTime("Card Setting Finish ");
}

Routine MainTopScene::loadResidentScenes() {
    // Loops over a copy, so the list being walked cannot change while a load is awaited.
    for (const auto scenes = ResidentScene; const auto& [scene, topName] : scenes) {
        debugDrawTime(format("Load Scene {}", scene));
        co_await LoadLevelWrap::LoadLevelAdditiveAsync(scene);
        if (const auto top = findObject(topName)) {
            MainStateMng::setResidentTopObj(top);
        } else {
            // The state is then not resident, and a change to it loads its scene in the ordinary
            // way.
            Debug::LogError("Not Found Scene Top Object !!!{}", topName);
        }
        debugDrawTime(format("Finish Load Scene {}", scene));
    }
}

Routine MainTopScene::loadFirstState() {
    if (isResuming_) {
        showSideBanners(MainStateMng::getState() != eMainState::Spot);
    }
    // A resident first state is loaded already. Any other is checked during loading for a root
    // that can be started.
    if (const std::string topName = MainStateMng::getStateName(); !MainStateMng::isResidentTopObj(topName)) {
        co_await LoadLevelWrap::LoadLevelAdditiveAsync(MainStateMng::getTopObjScene(topName), requireStateTop(topName));
    }
    platform::releaseUnusedAssets();
    if (isResuming_) {
        co_await silenceMusic();
    }
}

Routine MainTopScene::enterFirstState() {
    const Handle<SceneObject> top = findObject(MainStateMng::getStateName());
    debugDrawTime("Setup Scenes ");
    // Has to precede the hiding below: the wait covers only scenes that are active, so a resident
    // hidden earlier would not be waited for.
    co_await SceneMainBase::untilAllPrepared();
    debugDrawTime("Finish Setup Scenes ");
    for (const AdditiveSceneName& resident : ResidentScene) {
        if (const auto residentTop = findObject(resident.SceneTopObjectName)) {
            residentTop->setActiveWithChildren(false);
        }
    }
    // The first state may itself be resident and have just been hidden by the loop, so it is
    // switched on after it.
    top->setActiveWithChildren(true);
    co_await run(top->get<SceneMainBase>()->startScene());
}

void MainTopScene::removeLoadingScreen() {
    object().destroy();
    if (loading_) {
        loading_->destroy();
    }
    debugDrawTime("Finish MainTopScene.Begin() ");
    if (orthoCamera) {
        orthoCamera->setEnabled(true);
    }
}

} // namespace casebook
