#pragma once

#include "frame/events/flags/flag_conditions.h"
#include "frame/scenes/scene.h"
#include "frame/sound/sound_ids.h"

#include <span>

namespace casebook {

/// Grafts one thing of a mystery's sub-scene onto an object that was there before.
struct SettingParam {
    enum class eSettingType {
        /// Moves the source's active children under the target.
        SetChild,
        CopyPaste_AutoEvent,
        CopyPaste_PushEvent,
        CopyPaste_CallTalkEvent_Interrput,
        CopyPaste_CallTalkEvent_LoadAsyncSceneNames,
    };

    eSettingType SettingType = eSettingType::SetChild;
    /// Destroyed once all settings are done.
    Handle<SceneObject> SourceObj;
    /// The name of an active object in any loaded scene.
    std::string Target;
    // Append to what the target has, rather than replace it.
    bool AddAutoEvent = false;
    bool AddCallTalkInterrupt = false;

    void describe(Fields& fields);

    /// Does all its work before its first wait, after which the record may go.
    Routine setting();
    bool isSetting() const { return bSetting; }
    Handle<SceneObject> getSrcObj() const { return SourceObj; }

private:
    void applyTo(SceneObject& target) const;

    bool bSetting = false;
};

/// Other music for a scene, when the flags hold.
struct BGMChangeParam {
    std::vector<FlagParam> Flag;
    eBGM SetBGM = eBGM::Invalid;

    void describe(Fields& fields) { fields("Flag", Flag)("SetBGM", SetBGM); }
};

/// Sets the music that the screen switch on the named object starts.
struct ChangeButtonChangeBGM {
    std::string TargetChangeButtonObjName;
    eBGM PlayBGM{};

    void describe(Fields& fields);
    void apply() const;
};

struct SceneTopObjParam {
    std::string AdditiveSceneName;
    Handle<SceneObject> SceneTopObj;

    void describe(Fields& fields) { fields("AdditiveSceneName", AdditiveSceneName)("SceneTopObj", SceneTopObj); }
};

/// Says how a freshly loaded sub-scene joins the scene that loaded it.
class StartSettingBase : public Component {
public:
    std::vector<SettingParam> SettingParams;

    void describe(Fields& fields) override;

    /// Starts the settings on the event runner, and returns at once.
    virtual void exeSetting();
    /// The same, but waits until they are done.
    Routine applySettings();
    /// `params` must last as long as this component.
    Routine exe(std::span<SettingParam> params);
    bool isFinish() const { return bFinish; }

private:
    bool bFinish = false;
};

/// For a mystery's share of the evaluation and of the epilogue.
class SceneStartSetting final : public StartSettingBase {};

/// For a mystery's share of a main state. It moves under that state's top object, and so goes with it.
class MainStartSetting final : public StartSettingBase {
public:
    eMainScenes SceneType = eMainScenes::Prolougue;
    std::vector<BGMChangeParam> BGMChangeFlag;
    std::vector<ChangeButtonChangeBGM> ChangeButtonEventBGM;

    void describe(Fields& fields) override;
    void exeSetting() override;

    /// The music of the first rule that holds, or else the scene's own.
    eBGM chooseMusic(eBGM ownMusic) const;

private:
    void created() override;
};

} // namespace casebook
