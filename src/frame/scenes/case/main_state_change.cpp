/*
 * Carries a case from one main state to another behind a faded-out screen. The target is given by
 * the name of its top object; MainStateMng is updated first, then the screen is covered, shared
 * objects are reset, the old state is hidden or destroyed and the new one is entered. Children
 * lent out by MainSetting have to be home before the old top goes. Resident tops stay loaded,
 * while others are destroyed and loaded afresh. Of the two subclasses, one runs a marker command
 * before the change and the other works out the target from the previous state.
 */
#include "frame/scenes/case/main_state_change.h"

#include "deduction/cards/card_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "exploration/markers/event_set_marker_param_id.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_scenes.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/load_level_wrap.h"
#include "frame/settings/side_banner.h"
#include "frame/sound/common_snd_player.h"
#include "platform/graphics/renderer.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/guide/guide_message.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

// Resident tops are answered from the list in MainStateMng, others by a search of the loaded
// objects.
Handle<SceneObject> findTopObject(std::string_view name) {
    return MainStateMng::isResidentTopObj(name) ? MainStateMng::getResidentTopObj(name) : findObject(name);
}

/// The timed search is played in one go: it resumes at its own prologue, never in the middle.
bool isResumePoint(eMainState state, const SaveMysteryEnvData& progress) {
    if (state == eMainState::Question || state == eMainState::Spot) {
        return !MainStateMng::isSearchCriminalMode();
    }
    return state == eMainState::Prolougue2 && !progress.IsArriveQuestion;
}

} // namespace

void MainStateChange::describe(Fields& fields) {
    EventChangeButtonBase::describe(fields);
    fields("NextState", NextState)("DeleteThis", DeleteThis)("isStopBGM", isStopBGM);
    fields("SetFadeIn", SetFadeIn)("SubID", SubID);
}

Routine MainStateChange::bindMainSetting() {
    co_await until(&MainSetting::getSettingTop);
    mainSetting = MainSetting::getSettingTop()->get<MainSetting>();
}

Routine MainStateChange::play(Handle<SceneObject>) {
    if (isReturningToTitle()) {
        co_return;
    }
    // An unknown name ends the command here, before input, state or screen has been touched.
    const eMainState nextState = MainStateMng::stateOfTopObj(NextState);
    if (nextState == eMainState::Invalid) {
        Debug::LogWarning("Invalid StateName = {}", NextState);
        co_return;
    }
    // Lives in the routine's frame, so input stays blocked across every wait below and is released
    // on each way out.
    const InputBlock block;
    enableMenuTab(false);
    // Read before setState, after which getStateName would already give the new state's name.
    const std::string oldName = MainStateMng::getStateName();
    const Handle<SceneObject> oldTop = findTopObject(oldName);
    if (SubID >= 0) {
        MainStateMng::setSubID(SubID);
    }
    MainStateMng::setState(nextState);
    playSE();
    if (!oldTop) {
        Debug::LogError("Not Now Object !!! [[{}]]  NowState : {}", name(), oldName);
    }

    co_await coverScreen();
    // Must come before the old top is destroyed: a card tray or portrait still parented to it
    // would be lost with it.
    co_await resetSharedObjects();
    const bool isNowStateDelete = !MainStateMng::isResidentTopObj(oldName);
    if (oldTop && isNowStateDelete) {
        destroyOldState(*oldTop);
    } else if (oldTop) {
        oldTop->setActiveWithChildren(false);
    }
    co_await enter(nextState);
    if (SetFadeIn) {
        co_await run(Fade::startFadeIn());
    }
    // Comes last, because the steps above still use this object's fields. A resident old state
    // keeps the command, which can then be played again.
    if (isNowStateDelete && DeleteThis) {
        object().destroy();
    }
}

Routine MainStateChange::coverScreen() {
    BGMStop.stop();
    if (isStopBGM) {
        // Not on this component, whose object may be hidden: the wait for silence would then never end.
        fadeOutMusic();
    }
    Fade::recolor(FadeColor);
    co_await run(Fade::startFadeOut());
    // The refresh waits for the fade-out, so the stage changes while the screen is covered.
    if (const auto stage = TalkResources::Instance(); stage && stage->isReserveRefresh()) {
        stage->refresh();
    }
    // Music and screen fade side by side; this waits only for whatever is left of the music.
    if (isStopBGM) {
        co_await untilMusicEnds();
    }
}

Routine MainStateChange::resetSharedObjects() {
    for (const auto& card : MainSetting::getCards()) {
        card->headCleanup();
    }
    // A command that has not had its first run is bound here.
    if (MainSetting::isAwaked()) {
        co_await bindMainSetting();
        mainSetting->collectChild();
    }
    if (const auto guide = MainSetting::getGuideMessage()) {
        guide->show(false);
    }
}

void MainStateChange::destroyOldState(SceneObject& top) {
    for (const auto& renderer : top.getAllInTree<platform::Renderer>()) {
        renderer->setEnabled(false);
    }
    // The command may sit below the old top. Detached, it outlives the top and can finish the
    // change.
    if (DeleteThis) {
        object().setParent(nullptr);
    }
    Debug::Log("Destroy Object !!! -> {}", top.name());
    top.destroy();
    platform::releaseUnusedAssets();
}

Routine MainStateChange::enter(eMainState state) {
    // A resident state was loaded when the case started, so it needs neither loading nor the wait
    // for preparation.
    if (!MainStateMng::isResidentTopObj(NextState)) {
        co_await LoadLevelWrap::LoadLevelAdditiveAsync(MainStateMng::getTopObjScene(NextState));
        co_await SceneMainBase::untilAllPrepared();
    }
    const Handle<SceneObject> top = findTopObject(NextState);
    // The change ends without a start, yet play still goes on to its fade-in.
    if (!top) {
        Debug::LogError("Not Next Object !!! [[{}]]", name());
        co_return;
    }
    setEnableButtons(top);
    recordResumePoint(state);
    showSideBanners(state != eMainState::Spot);
    co_await run(top->get<SceneMainBase>()->startScene());
}

// States that are no resume point leave the record as it was. Going from Spot to Info, for
// instance, the case still resumes at Spot.
void MainStateChange::recordResumePoint(eMainState state) const {
    if (!SaveDataMediator::isInstance()) {
        Debug::LogWarning("SaveData NULL");
    } else if (const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData(); !progress) {
        Debug::LogWarning("SaveMysteryEnvData NULL");
    } else if (isResumePoint(state, *progress)) {
        saveState(state, SubID);
    }
}

void MainStateChange::saveState(eMainState nextState, int subID) {
    if (const auto mystery = currentMystery()) {
        mystery->setStartState(nextState);
        // Zero is a real spot and is stored; a negative id leaves the stored one in place.
        if (subID >= 0) {
            mystery->setSubID(subID);
        }
    }
}

Routine EventChangeSpotScene::firstRun() {
    constexpr int mostRetries = 3;
    // Looks at most four times with three frames between. If the object never turns up, the handle
    // stays empty and play skips the marker command.
    for (int retries = 0; !findObject(EventSetMarkerParamID::objectName) && retries < mostRetries; ++retries) {
        co_await nextFrame();
    }
    markerParamIDEvent_ = findComponent<EventSetMarkerParamID>(EventSetMarkerParamID::objectName);
    co_await run(bindMainSetting());
}

Routine EventChangeSpotScene::play(Handle<SceneObject> target) {
    if (markerParamIDEvent_) {
        co_await runCommand(target, markerParamIDEvent_);
    }
    co_await MainStateChange::play(target);
}

void EventReturnState::created() {
    // Read once, at creation. If this is created during a change from Question to Option, setState
    // has already made Question the state before, and NextState becomes "main_question".
    const eMainState before = MainStateMng::getBeforeState();
    if (before != eMainState::Question && before != eMainState::Spot) {
        // The warning stops nothing. With Invalid as the state before, NextState is empty and play
        // ends at its own name check.
        Debug::LogWarning("Before State is Invalid : {}", before);
    }
    NextState = MainStateMng::getTopObjName(before);
}

} // namespace casebook
