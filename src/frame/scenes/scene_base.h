#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/sound_ids.h"

namespace casebook {

class MainStartSetting;

/// The component on a scene's root. Its start sequence prepares the scene, and then executes it: music, start list,
/// fade-in. The scene of a main state only prepares when it is loaded, and executes each time its state is entered.
class SceneBase : public Component {
public:
    /// The menu that shows at the start.
    Handle<SceneObject> FirstButton;
    /// Taps on their buttons play the buttons' commands. Each is hidden at the start.
    std::vector<Handle<SceneObject>> Menus;
    /// The start list.
    EventList AutoEvents;
    bool IsFadeIn = true;
    /// The list of `ReturnEvent` becomes the bottom of the stack on `ReturnIcon`.
    Handle<SceneObject> ReturnIcon;
    Handle<SceneObject> ReturnEvent;
    eBGM StartBGM = eBGM::Invalid;
    eBGMAudio BGM_Audio = eBGMAudio::One;
    bool BGM_Loop = true;

    void describe(Fields& fields) override;
    void afterReading() override;

    /// One pass of the start sequence.
    Routine startScene();
    /// Whether a pass has ended.
    bool isFinishStart() const { return isFinishStartFunc; }
    bool isEnableExecute() const { return !IsMainSceneClass || isFinishStartFunc; }

    const std::vector<Handle<MainObjBase>>& getObjBases() const { return objBases_; }

    /// For a scene that the game changes to: without a scene class, or `MainTopScene`, on a root object it would stay
    /// black for ever. Throws `ContentError`.
    static void requireOneAmong(const std::vector<std::shared_ptr<SceneObject>>& roots);

    /// The first object in the tree of `parent`, active or not, whose name contains `name`.
    static Handle<SceneObject> FindObjectWithNameFilter(const SceneObject& parent, std::string_view name);

protected:
    virtual void onAwake() {}
    /// Brings in the share that the mystery `id` has in this scene.
    virtual Routine loadSubScene(int id);
    virtual void StartSetup() {}
    /// Shows again what is wanted of the menus, which have just been hidden.
    virtual void ParentActiveEnable() {}

    void collectObjBases();
    /// Sets the own switch of an object that may be missing, and gives that object.
    static Handle<SceneObject> activate(Handle<SceneObject> object);

    /// Set for a scene that starts in two passes.
    bool IsMainSceneClass = false;
    Handle<MainStartSetting> settingInfo;

private:
    void created() override;
    Routine firstRun() override { return startScene(); }

    Routine prepare();
    void refillReturnStack() const;
    void setUpHeads();
    void startMusic() const;
    void showFirstMenu();
    void playStartListOrSave() const;

    std::vector<Handle<MainObjBase>> objBases_;
    bool isFinishStartFunc = false;
};

/// Waits until each of them has finished its set-up, or is gone.
Routine untilSetUp(std::vector<Handle<MainObjBase>> objects);

} // namespace casebook
