/*
 * Runs the start of a scene as one coroutine, from waiting for the services through preparation,
 * music and menus to the start list and the fade-in. The objects gathered at creation are set up
 * together during preparation, before anything is executed. For a scene with IsMainSceneClass set,
 * isFinishStartFunc separates the first pass, which only prepares, from the later ones, which
 * execute. Subclasses add their own parts through the virtual hooks and need not repeat the order.
 */
#include "frame/scenes/scene_base.h"

#include "debug/hooks.h"
#include "deduction/cards/card_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_top_scene.h"
#include "frame/scenes/start_settings.h"
#include "frame/sound/common_snd_player.h"
#include "platform/controls/button.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

struct StartUp {
    bool sLoadedStaticResources = false;
};

/// Only the first scene start of a run has to wait.
Routine untilServicesAreUp() {
    if (!perRun<StartUp>().sLoadedStaticResources) {
        co_await until(&EventPlayer::isInstance);
        co_await untilSaveDataIsReady();
        co_await until([] { return !debug::isLoadingScenes(); });
        // Set after all the waits, so a second scene that starts meanwhile waits as well.
        perRun<StartUp>().sLoadedStaticResources = true;
    }
}

// Empties the dictionary first, so that only the music of the carriers found now can be looked up.
void registerMusic(CommonSndPlayer& player) {
    player.cleanupDictionary();
    for (const auto& carrier : platform::findTagged(BGMResource::tag)) {
        player.setBGM(carrier->get<BGMResource>());
    }
}

} // namespace

void SceneBase::describe(Fields& fields) {
    fields("FirstButton", FirstButton)("Menus", Menus)("AutoEvents", AutoEvents)("IsFadeIn", IsFadeIn);
    fields("ReturnIcon", ReturnIcon)("ReturnEvent", ReturnEvent);
    fields("StartBGM", StartBGM)("BGM_Audio", BGM_Audio)("BGM_Loop", BGM_Loop);
}

void SceneBase::requireOneAmong(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    // The scene that plays a case starts by a class of its own.
    const auto startsScene = [](const auto& root) {
        return root->template get<SceneBase>() || root->template get<MainTopScene>();
    };
    if (std::ranges::none_of(roots, startsScene)) {
        throw ContentError("no root object of this scene has a scene class, such as TitleScene");
    }
}

// refillReturnStack() uses these components without testing them, so incomplete content has to be
// refused here. A ReturnEvent without a ReturnIcon is accepted and has no effect.
void SceneBase::afterReading() {
    if (ReturnIcon && !(ReturnIcon->get<EventAutoPlayStack>() && ReturnEvent && ReturnEvent->get<EventAutoPlay>())) {
        throw ContentError("a ReturnIcon needs an EventAutoPlayStack, and a ReturnEvent with an EventAutoPlay");
    }
}

void SceneBase::created() {
    // Comes before the collecting, so that objects which a subclass adds to the tree here are
    // found too.
    onAwake();
    collectObjBases();
    if (const auto mask = Mask::Instance()) {
        mask->show(false);
    }
}

// The list is a snapshot. A loadSubScene() that adds objects has to call this again, or prepare()
// will not start them.
void SceneBase::collectObjBases() {
    objBases_ = object().getAllInTree<MainObjBase>(Include::Inactive);
}

// In a two-pass scene the first pass has executes false: it prepares and hides the menus, but
// starts no music and no list. Later passes leave out prepare() and do the rest. Other scenes do
// both in their first pass.
Routine SceneBase::startScene() {
    const double startTime = frameClock().realTime();
    co_await untilServicesAreUp();

    const bool executes = isEnableExecute();
    // Declared outside the branch so that the block lasts until the routine ends, fade-in
    // included. A pass that only prepares takes none.
    std::optional<InputBlock> block;
    if (executes) {
        co_await until(&BlockAllIcon::isInstance);
        block.emplace();
    }
    refillReturnStack();
    if (!isFinishStartFunc) {
        co_await prepare();
    }
    if (executes) {
        setUpHeads();
        startMusic();
    }
    showFirstMenu();
    if (executes) {
        playStartListOrSave();
    }
    co_await nextFrame();
    Debug::Log("Start : {} : {:.3f}", name(), frameClock().realTime() - startTime);
    if (IsFadeIn) {
        co_await run(Fade::startFadeIn());
    }
    // Comes last, because from here on isEnableExecute() lets a two-pass scene execute.
    isFinishStartFunc = true;
}

// Clears before pushing, as each pass comes through here and the list would otherwise pile up.
void SceneBase::refillReturnStack() const {
    if (ReturnIcon) {
        const auto stack = ReturnIcon->get<EventAutoPlayStack>();
        stack->clear();
        stack->pushEvents(ReturnEvent->get<EventAutoPlay>()->AutoEvents);
    }
}

Routine SceneBase::loadSubScene(int) {
    co_await nextFrame();
}

// The sub-scene comes first, so its objects can take part in the set-up. Each onStart() runs
// without being awaited, which lets the set-ups overlap; the wait for all of them is at the end.
Routine SceneBase::prepare() {
    co_await run(loadSubScene(SaveDataMediator::Instance()->getCurrentSelectMysteryID()));
    co_await MainSetting::setUpCards();
    for (const auto& each : objBases_) {
        if (each && each->object().isActive()) {
            run(each->onStart());
        }
    }
    co_await untilSetUp(objBases_);
}

void SceneBase::setUpHeads() {
    for (const auto& card : MainSetting::getCards()) {
        card->headSetup();
    }
    StartSetup();
}

// The rules in settingInfo may replace StartBGM. If the channel is already playing, its music goes
// on, even if another piece was chosen.
void SceneBase::startMusic() const {
    const auto player = CommonSndPlayer::Instance();
    registerMusic(*player);
    const eBGM music = settingInfo ? settingInfo->chooseMusic(StartBGM) : StartBGM;
    const int channel = static_cast<int>(BGM_Audio);
    if (music != eBGM::Invalid && !player->isPlaying(eAudio::BGM, channel)) {
        player->playBGM(music, channel, BGM_Loop, false, 0, 1, 2);
    }
}

void SceneBase::showFirstMenu() {
    for (const auto& menu : Menus) {
        if (menu) {
            for (const auto& button : menu->getAllInTree<platform::Button>()) {
                bindTaps(*button);
            }
            menu->setActiveWithChildren(false);
        }
    }
    // The order matters: everything is hidden by now, the subclass shows what it wants, and
    // FirstButton comes last, so it shows even when it is also one of the Menus.
    ParentActiveEnable();
    if (FirstButton) {
        FirstButton->setActiveWithChildren(true);
    }
}

void SceneBase::playStartListOrSave() const {
    // The list saves when it ends, and holds its own input block until then.
    if (!AutoEvents.empty() && (!debug::viewer::isPlaying() || debug::viewer::allowsStartLists())) {
        runList(AutoEvents);
        return;
    }
    // Outside a mystery only the global flags are saved.
    if (const auto mystery = currentMystery()) {
        mystery->updateAllData();
    }
    currentGame().saveGlobalFlag();
}

Handle<SceneObject> SceneBase::FindObjectWithNameFilter(const SceneObject& parent, std::string_view name) {
    const auto fits = [name](const SceneObject& each) { return isNamedWith(each, name); };
    return parent.findInTree(fits, Include::Inactive);
}

Handle<SceneObject> SceneBase::activate(Handle<SceneObject> object) {
    if (object) {
        object->setActive(true);
    }
    return object;
}

// Takes the list by value, because the caller's list may change while this routine is suspended.
// Waiting for one after another takes no longer than the slowest needs.
Routine untilSetUp(std::vector<Handle<MainObjBase>> objects) {
    for (const auto& each : objects) {
        co_await until([&] { return !each || each->isFinishSetup(); });
    }
}

} // namespace casebook
