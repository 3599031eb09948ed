// The course of one play of the event viewer, from the choice of an entry to the way back.

#include "debug/viewer/debug_event_viewer.h"

#include "debug/debug_menu_factory.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/screens/event_change_scene.h"
#include "frame/log/debug.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_state_change.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/settings/side_banner.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook {
namespace {

// The steps below share one of these through perRun<Play>(). startPlay fills it in, eventsEnded
// and sceneChanged decide by it, and it outlives the scene changes in between.
struct Play {
    bool IsPlayEventViewer = false;
    /// The viewer's own scene change is under way: what ends meanwhile is not the entry's event.
    bool isTravelling = false;
    // Empty until an entry is chosen. The steps from setup() on read it unchecked, so
    // setCurrentItem must have run before them.
    std::optional<EventInfo> currentItem_;
};

bool isScene(std::string_view name, eSceneSetter scene) {
    return name == Scene::getSceneName(scene);
}

// Writes the progress that a player who had stopped at this entry would have left. Needs the
// case's environment data to exist, which saveSetup checks beforehand.
void fakeResumePoint(const EventInfo& entry, SaveMysteryData& record) {
    const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    progress->setAppearFlg(true);
    progress->setPlayingFlg(true);
    // The two modes exclude each other: an entry with IsSerchCriminalMode gets this flag false and
    // the search mode true, and any other entry the reverse.
    progress->setArriveQuestionFlg(!entry.IsSerchCriminalMode);
    record.setSubID(entry.SpotNumber);
    record.setDirtyFlg(true);
    record.setStartState(DebugEventViewer::getMainState(entry.Scene));
    MainStateMng::setSerchCriminalMode(entry.IsSerchCriminalMode);
}

// Only adds findings, so what the record held before stays unless it was reset first. A card name
// that the record does not know is skipped.
void fakeFindings(const EventInfo& entry, SaveMysteryData& record) {
    for (const int id : entry.FlagIDs) {
        record.setFlag(id, true);
    }
    for (const int id : entry.GlobalFlagIDs) {
        currentGame().getGlobalFlag().setFlag(id, true);
    }
    // One save after the loop covers all the global flags.
    currentGame().saveGlobalFlag();
    for (const std::string& name : entry.CardNames) {
        if (const auto card = record.getCardData(name)) {
            card->setOwning(true);
        }
    }
}

// Swaps every given state change for a scene change on the same object, then points old and new
// ones at Title. Two state changes and one scene change thus end as three ways to Title. The list
// is taken by value because it grows here.
void leadToTitle(const std::vector<Handle<MainStateChange>>& stateChanges,
                 std::vector<Handle<EventChangeScene>> sceneChanges) {
    for (const auto& change : stateChanges) {
        sceneChanges.push_back(change->object().add<EventChangeScene>());
        change->destroy();
    }
    for (const auto& change : sceneChanges) {
        change->NextScene = eSceneSetter::Title;
    }
}

// Looks for the root first and then for the event among its children. A miss at either step is
// logged and gives null, so the play goes on without an event.
Handle<SceneObject> findEventObject(const std::string& path) {
    const std::string rootName = DebugEventViewer::getRootObjectName(path);
    const auto root = findObject(rootName);
    if (!root) {
        Debug::LogWarning("Event Root Object NULL : {}", rootName);
        return {};
    }
    const std::string eventName = DebugEventViewer::getEventObjectName(path);
    const auto event = root->child(eventName);
    if (!event) {
        Debug::LogWarning("Event Event Object NULL : {}", eventName);
    }
    return event;
}

// Takes the entry by value, as the routine is suspended while the command runs and must not depend
// on the caller's object.
Routine playEventObject(EventInfo entry) {
    const auto event = findEventObject(entry.EventName);
    const auto command = event ? event->get<EventItemBase>() : nullptr;
    if (!command) {
        co_return;
    }
    // The code has to be in place before the command runs. An entry without one leaves the talk
    // with its own.
    if (const auto talk = event->get<CallTalkEvent>(); talk && !entry.EventCode.empty()) {
        talk->EventCode = entry.EventCode;
    }
    // As its list would: a talk is sent by taps on the block.
    const InputBlock block;
    co_await runCommand(nullptr, command);
}

} // namespace

bool DebugEventViewer::IsPlayEventViewer() {
    return perRun<Play>().IsPlayEventViewer;
}

void DebugEventViewer::setCurrentItem(const EventInfo& entry) {
    perRun<Play>().currentItem_ = entry;
}

const EventInfo* DebugEventViewer::getCurrentItem() {
    const auto& entry = perRun<Play>().currentItem_;
    return entry ? &*entry : nullptr;
}

// Does not wait for the scene change: it returns while the fade may still be running, and the rest
// of the play follows from the calls made once the scene is there.
void DebugEventViewer::startPlay(const EventInfo& entry) {
    perRun<Play>().IsPlayEventViewer = true;
    DebugMenuFactory::Instance()->destroyDebugMenu();
    setCurrentItem(entry);
    // Entries of a main scene all load MainTop. Which state it starts in is written to the record
    // later, by saveSetup.
    run(changeScene(isMainScene(entry.Scene) ? eSceneSetter::MainTop : getScene(entry.Scene)));
}

Routine DebugEventViewer::changeScene(eSceneSetter scene) {
    // Raised before the first wait, so that events ending during the fade are ignored by
    // eventsEnded. sceneChanged lowers it again.
    perRun<Play>().isTravelling = true;
    const InputBlock block;
    Fade::setColor(platform::Color{0, 0, 0, 0});
    co_await run(Fade::startFadeOut());
    showSideBanners(true);
    run(EventPlayer::Instance()->reserveLoadLevel(Scene::getSceneName(scene)));
}

// Needs a current entry. Slot 0 is selected before the case number is saved to the current game.
void DebugEventViewer::setup() {
    const int id = getCurrentItem()->MysteryID;
    SaveDataMediator::Instance()->resetCurrentMsteryData();
    SaveDataMediator::Instance()->setSelectSaveSlot(0);
    currentGame().saveSelectMysteryID(id);
    Debug::Log("EventViewer Setup : {}", id);
}

Routine DebugEventViewer::saveSetup() {
    Debug::Log("EventViewer SaveData Setup");
    // A copy, since the routine pauses below and the current entry may be replaced meanwhile.
    const EventInfo entry = *getCurrentItem();
    const auto record = currentMystery();
    // The case start reports a case that lacks its records.
    if (!record || !SaveDataMediator::Instance()->getCurrentMysteryEnvData()) {
        co_return;
    }
    // The reset must be finished before the faked progress and findings are written, or it would
    // wipe them.
    co_await run(record->resetSaveData());
    fakeResumePoint(entry, *record);
    fakeFindings(entry, *record);
    co_await CallTalkEvent::addTalkerScenes(entry.LoadTalkerNames);
}

Routine DebugEventViewer::play() {
    const EventInfo entry = *getCurrentItem();
    co_await run(Fade::startFadeIn());
    if (const auto top = findObject(MainStateMng::getTopObjName(getMainState(entry.Scene)));
        top && entry.IsAutoReturn) {
        // Done before the event is played, so that a change it sets off already leads to Title.
        // Inactive objects are included because the event may switch them on later.
        leadToTitle(top->getAllInTree<MainStateChange>(Include::Inactive),
                    top->getAllInTree<EventChangeScene>(Include::Inactive));
    }
    if (!entry.IsAutoEvent) {
        co_await playEventObject(entry);
    }
}

// Does nothing while the viewer itself is changing scenes or when Title is already next. Otherwise
// an entry with IsAutoReturn goes to Title, even if MainTop was reserved. Without it, the play
// stays on for MainTop and EpilogueTop, and any other scene ends it.
Routine DebugEventViewer::eventsEnded(std::string reservedScene) {
    using enum eSceneSetter;
    if (perRun<Play>().isTravelling || isScene(reservedScene, Title)) {
        co_return;
    }
    if (getCurrentItem()->IsAutoReturn) {
        co_await run(changeScene(Title));
    } else if (!isScene(reservedScene, MainTop) && !isScene(reservedScene, EpilogueTop)) {
        perRun<Play>().IsPlayEventViewer = false;
    }
}

// For an entry with IsAutoReturn, reaching Title ends the play and brings the debug menu back,
// while any other scene has its exits redirected. Without IsAutoReturn, ending the play is left to
// eventsEnded.
void DebugEventViewer::sceneChanged(const std::string& scene) {
    perRun<Play>().isTravelling = false;
    if (!getCurrentItem()->IsAutoReturn) {
        return;
    }
    if (isScene(scene, eSceneSetter::Title)) {
        perRun<Play>().IsPlayEventViewer = false;
        DebugMenuFactory::Instance()->createDebugMenu();
    } else {
        run(customChangeScene(scene));
    }
}

Routine DebugEventViewer::customChangeScene(std::string nextSceneName) {
    if (isScene(nextSceneName, eSceneSetter::EpilogueTop)) {
        co_await until([] { return findObject("EpilougeEvents") || !IsPlayEventViewer(); });
    }
    // Asked again because the wait above also ends when the play does, and then the exits must
    // keep their own targets.
    if (IsPlayEventViewer()) {
        leadToTitle(findComponents<MainStateChange>(), findComponents<EventChangeScene>());
    }
}

} // namespace casebook
