// The talk runner as a command: finding its script and its talkers, and playing its hooks.

#include "dialogue/talk/runner/call_talk_event.h"

#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/script/talk_event_parser.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "frame/overlays/overlay_commands.h"
#include "frame/scenes/load_level_wrap.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

// Counter shared by all talk commands. A talk started from a hook of another one raises it to 2.
struct RunningTalks {
    int s_CallEventCnt = 0;
};

// The number is the selected mystery's ID plus one, padded to three digits: ID 2 and the name
// "intro" give "ev003_intro". Without save data the number is 0, which gives "ev000_intro".
std::string withMysteryNumber(std::string_view name) {
    const int number =
        SaveDataMediator::isInstance() ? SaveDataMediator::Instance()->getCurrentSelectMysteryID() + 1 : 0;
    return format("ev{:03}_{}", number, name);
}

bool isTalkerSceneLoaded(const std::string& name) {
    return TalkResources::Instance()->isLoadedTalkerScene(name);
}

} // namespace

void CallTalkEvent::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("EventCode", EventCode)("AutoAttachMysteryID", AutoAttachMysteryID)("Comment", Comment);
    fields("Interrupt", Interrupt)("SetStartMask", SetStartMask)("SetEndMask", SetEndMask);
    fields("IsBlockAllIcon", IsBlockAllIcon)("LoadAsyncSceneNames", LoadAsyncSceneNames)("SlidePhoto", SlidePhoto);
    fields("SlideInTemplateObj", SlideInTemplateObj)("SlideOutTemplateObj", SlideOutTemplateObj);
}

Routine CallTalkEvent::firstRun() {
    // With the number attached, the code needs the save data; completing it earlier would fix the
    // prefix at 0. Otherwise there is nothing to wait for.
    co_await until([this] { return !AutoAttachMysteryID || SaveDataMediator::isInstance(); });
    completeEventCode();
}

// Reached from both `firstRun` and `play`. The flag keeps the prefix from being added twice, as in
// "ev003_ev003_intro".
void CallTalkEvent::completeEventCode() {
    if (!isCodeComplete_) {
        setEventDirect(EventCode);
    }
}

// Expects the name without its prefix while `AutoAttachMysteryID` is on. Marking the code as
// complete keeps a later `completeEventCode` from changing it again.
void CallTalkEvent::setEventDirect(std::string_view eve_name) {
    EventCode = AutoAttachMysteryID ? withMysteryNumber(eve_name) : std::string(eve_name);
    isCodeComplete_ = true;
}

void CallTalkEvent::SetObjectName() {
    // The object's name is taken as the whole code, so the prefix must be switched off before the
    // call below, which would add it.
    AutoAttachMysteryID = false;
    setEventDirect(name());
}

// Searches anew on each call and returns the first parser among the tagged objects. The handle is
// empty while there is none, which is what `play` polls for.
Handle<TalkEventParser> CallTalkEvent::getParser() {
    for (const auto& holder : platform::findTagged("MainStatic")) {
        if (const auto parser = holder->get<TalkEventParser>()) {
            return parser;
        }
    }
    return {};
}

bool CallTalkEvent::isOutermost() {
    return perRun<RunningTalks>().s_CallEventCnt == 1;
}

Routine CallTalkEvent::play(Handle<SceneObject>) {
    // The count and the input block live in this routine's frame, so they last through the hook
    // after the talk and end with the routine, however it ends.
    const Counted running(perRun<RunningTalks>().s_CallEventCnt);
    std::optional<InputBlock> block;
    if (IsBlockAllIcon) {
        block.emplace();
    }
    // `firstRun` may still be waiting for the save data, so the code is completed here if that has
    // not happened yet.
    completeEventCode();
    co_await playInterrput(HookPoint::Inter01_PrevTalkEvent);
    co_await untilFound([] { return bool(getParser()); }, "Not Set TalkerEventParser");
    co_await until(TalkResources::isInstance);

    bool loadsTalkers = false;
    // An unknown code or a script without lines skips the loading and the talk, but the hook after
    // the talk is still played.
    if (const auto script = getParser()->getEvent(EventCode); script && !script->EventParam.empty()) {
        Debug::Log("Start TalkEvent {}", EventCode);
        // Has to be asked before the loading, which changes the answer. An empty list counts as
        // loaded.
        loadsTalkers = !std::ranges::all_of(LoadAsyncSceneNames, isTalkerSceneLoaded);
        co_await loadTalkerScenes(LoadAsyncSceneNames);
        co_await StartTalk(*script);
    }

    co_await playInterrput(HookPoint::Inter12_AfterTalkEvent);
    // Only a talk that found scenes to load asks for the refresh, and only when no other talk runs
    // around it. A nested one sees a count of 2 and leaves the stage as it is for the outer talk.
    if (loadsTalkers && isOutermost()) {
        TalkResources::Instance()->reserveRefresh();
    }
}

// Loads one scene after another, passing over those already there. A scene is registered with the
// stage only once its load has ended, because its talkers are set up from it.
Routine CallTalkEvent::addTalkerScenes(std::vector<std::string> names) {
    for (const std::string& scene : names) {
        if (!isTalkerSceneLoaded(scene)) {
            Debug::Log("Load {} Scene ", scene);
            co_await LoadLevelWrap::LoadLevelAdditiveAsync(scene);
            TalkResources::Instance()->addSetupTalkerScene(scene);
        }
    }
}

Routine CallTalkEvent::loadTalkerScenes(std::vector<std::string> names) {
    if (names.empty()) {
        co_return;
    }
    const auto stage = TalkResources::Instance();
    Debug::Log("Start Talker Load {:.3f}", frameClock().realTime());
    co_await addTalkerScenes(std::move(names));
    // Registering a scene does not finish its setup, so the talk is held back until both the poses
    // and the talkers are ready.
    co_await until([&] { return stage->isSetupPoseFinish() && stage->isSetupTalkerFinish(); });
    Debug::Log("Finish Talker Load {:.3f}", frameClock().realTime());
}

// Plays all hooks of this point in list order, each to its end before the next. With
// `NoCheckInterruptMsgID` the hooks' message IDs are ignored; with a real ID they must match, so
// 12 passes over a hook set for 11.
Routine CallTalkEvent::playInterrput(HookPoint type, int msg) {
    // Copied because a hook may run for many frames, and a change to `Interrupt` would upset the
    // loop.
    for (const auto hooks = Interrupt; const TalkInterruptParam& hook : hooks) {
        if (hook.InterrupType != type || !hook.EventBase) {
            continue;
        }
        const bool isOfLine = msg != NoCheckInterruptMsgID;
        if (isOfLine && hook.InterrupMsgID != msg) {
            continue;
        }
        if (hook.ForceHiddenWindow) {
            TalkResources::Instance()->closeBalloon();
            if (isOfLine) {
                closeRadioWindow();
            }
        }
        co_await playHook(hook.EventBase);
    }
}

// Holds a hook back while the card log's list is open. Without a question mode there is nothing to
// wait for, and the handle is tested again on each poll in case it goes away.
Routine CallTalkEvent::untilCardLogCloses() {
    const auto facade = QuestionModeTop::instance();
    co_await until([&] { return !facade || !facade->isCardLogShowScrollList(); });
}

// From a fade out to the next fade in the input block is back at rest, in front of the title icon.
Routine CallTalkEvent::playHook(Handle<EventItemBase> command) {
    co_await untilCardLogCloses();
    // Everything needed from the command is read before it runs and kept as plain values, so
    // nothing touches the command after its end. A command without an `EventFade` leaves the
    // block's position alone.
    const auto fade = command->object().get<EventFade>();
    const bool fadesIn = fade && !fade->FadeOut;
    const std::string commandName = command->name();
    const auto log = [&](std::string_view move) {
        Debug::Log("Call Talk Event Interrput talkResource.{}() [{}] Interrput Event [{}]", move, name(), commandName);
    };

    if (fade && fade->FadeOut) {
        log("resetBlockPos");
        TalkResources::Instance()->resetBlockPos();
    }
    co_await runCommand(object(), command);
    if (fadesIn) {
        log("setupBlockPos");
        TalkResources::Instance()->setupBlockPos();
    }
}

} // namespace casebook
