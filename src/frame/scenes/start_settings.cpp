/*
 * Carries the settings of a mystery's own scene over into objects that are already there, which it
 * finds by name. Each SettingParam moves children or copies entries from a source object to its
 * target, and exe() runs them all and then destroys the sources. MainStartSetting also hangs
 * itself under the top object of its main state, changes the music of buttons, and picks the
 * scene's music by flags.
 */
#include "frame/scenes/start_settings.h"

#include "dialogue/talk/runner/call_talk_event.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/events/screens/screen_commands.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"

namespace casebook {
namespace {

// Inactive children stay under the source, which exe() destroys afterwards.
void moveActiveChildren(const SceneObject& source, SceneObject& target) {
    for (const auto& child : source.children()) {
        if (child->isActive()) {
            child->setParent(target);
        }
    }
}

// With a target of {a} and a source of {b, c}, appending gives {a, b, c} and replacing gives {b,
// c}. An empty source that replaces leaves the target empty.
template <class Entry>
void copyEntries(const std::vector<Entry>& source, std::vector<Entry>& target, bool appends) {
    if (!appends) {
        target.clear();
    }
    target.insert(target.end(), source.begin(), source.end());
}

// A target without a list gets a new one, so there appending and replacing come to the same.
void copyList(const EventAutoPlay& source, SceneObject& target, bool appends) {
    const auto existing = target.get<EventAutoPlay>();
    copyEntries(source.AutoEvents, (existing ? existing : target.add<EventAutoPlay>())->AutoEvents, appends);
}

// Adds a further EventPush each time and leaves those that the target already has as they are.
void copyPush(const EventPush& source, SceneObject& target) {
    const auto push = target.add<EventPush>();
    push->StackObj = source.StackObj;
    push->PushEvents = source.PushEvents;
    push->CleanStack = source.CleanStack;
}

} // namespace

void SettingParam::describe(Fields& fields) {
    fields("SettingType", SettingType)("SourceObj", SourceObj)("Target", Target);
    fields("AddAutoEvent", AddAutoEvent)("AddCallTalkInterrupt", AddCallTalkInterrupt);
}

Routine SettingParam::setting() {
    bSetting = false;
    if (const auto target = findObject(Target)) {
        applyTo(*target);
    } else {
        // Content, not the program: a damaged store may open a sub-scene in a state it was not written for, such as
        // the spot of a timed search after the search.
        Debug::LogError("a start setting's target {} is missing or inactive", Target);
    }
    bSetting = true;
    co_await nextFrame();
}

// SourceObj must be set and carry the component that the type names. The two CallTalkEvent types
// also need that component on the target, whereas the list and push types add theirs.
void SettingParam::applyTo(SceneObject& target) const {
    switch (SettingType) {
        case eSettingType::SetChild: return moveActiveChildren(*SourceObj, target);
        case eSettingType::CopyPaste_AutoEvent: return copyList(*SourceObj->get<EventAutoPlay>(), target, AddAutoEvent);
        case eSettingType::CopyPaste_PushEvent: return copyPush(*SourceObj->get<EventPush>(), target);
        case eSettingType::CopyPaste_CallTalkEvent_Interrput:
            return copyEntries(SourceObj->get<CallTalkEventInterrupt>()->InterrputParam,
                               target.get<CallTalkEvent>()->Interrupt, AddCallTalkInterrupt);
        case eSettingType::CopyPaste_CallTalkEvent_LoadAsyncSceneNames:
            return copyEntries(SourceObj->get<CallTalkEventLoadAsyncSceneNames>()->LoadAsyncSceneNames,
                               target.get<CallTalkEvent>()->LoadAsyncSceneNames, false);
    }
}

void ChangeButtonChangeBGM::describe(Fields& fields) {
    fields("TargetChangeButtonObjName", TargetChangeButtonObjName)("PlayBGM", PlayBGM);
}

// Changes the command's data only and plays nothing itself. A missing object or command is logged,
// and the remaining changes still go on.
void ChangeButtonChangeBGM::apply() const {
    const auto target = findObject(TargetChangeButtonObjName);
    if (!target) {
        Debug::LogWarning("NotFound Object {}", TargetChangeButtonObjName);
    } else if (const auto command = target->get<EventChangeButton>()) {
        command->StartBGM = PlayBGM;
    } else {
        Debug::LogWarning("Not AddCompornent EventChangeButton {}", target->name());
    }
}

void StartSettingBase::describe(Fields& fields) {
    fields("SettingParams", SettingParams);
}

void StartSettingBase::exeSetting() {
    run(exe(SettingParams));
}

// exeSetting() starts the work without waiting for it, so the end has to be read from isFinish().
Routine StartSettingBase::applySettings() {
    exeSetting();
    co_await until([this] { return isFinish(); });
}

// Holds a view of the caller's params and no copy, so the component and its list must stay
// unchanged until bFinish is set.
Routine StartSettingBase::exe(std::span<SettingParam> params) {
    bFinish = false;
    for (SettingParam& param : params) {
        run(param.setting());
    }
    for (const SettingParam& param : params) {
        if (param.isSetting()) {
            co_await nextFrame();
        }
    }
    // A loop of its own, after all params have run, because several may share one source. Params
    // whose source is already gone are passed over.
    for (const SettingParam& param : params) {
        if (const auto source = param.getSrcObj()) {
            source->destroy();
        }
    }
    bFinish = true;
}

void MainStartSetting::describe(Fields& fields) {
    StartSettingBase::describe(fields);
    fields("SceneType", SceneType)("BGMChangeFlag", BGMChangeFlag)("ChangeButtonEventBGM", ChangeButtonEventBGM);
}

// Without a top object, for instance when SceneType has no main state, this object stays where it
// was loaded.
void MainStartSetting::created() {
    const std::string topName = MainStateMng::getTopObjName(Scene::getMainState(SceneType));
    if (const auto top = findObject(topName)) {
        object().setParent(top);
    } else {
        Debug::LogWarning("{} NULL ", topName);
    }
}

void MainStartSetting::exeSetting() {
    StartSettingBase::exeSetting();
    // Does not wait for the settings started above, which may still be running.
    for (const ChangeButtonChangeBGM& change : ChangeButtonEventBGM) {
        change.apply();
    }
}

// The first rule whose flag applies wins, so the order of BGMChangeFlag is its priority. A rule
// may set Invalid, and then SceneBase::startMusic() starts nothing.
eBGM MainStartSetting::chooseMusic(eBGM ownMusic) const {
    for (const BGMChangeParam& rule : BGMChangeFlag) {
        if (FlagChecker::isApply(rule.Flag)) {
            FlagParam::DebugDraw("Hit Change BGM ", rule.Flag);
            Debug::Log("Override BGM !!! {} -> {}", ownMusic, rule.SetBGM);
            return rule.SetBGM;
        }
    }
    return ownMusic;
}

} // namespace casebook
