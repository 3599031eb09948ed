#pragma once

#include "frame/scenes/scene.h"
#include "frame/scenes/scene_base.h"

// The top objects of the main states.
namespace casebook {

class SceneMainBase : public SceneBase {
public:
    /// The scene is played alone, and starts in one pass.
    bool IsSingleScenePlay = false;
    /// Which of the mystery's scenes it loads; none for `Invalid`.
    eMainScenes SceneType = eMainScenes::Prolougue;

    void describe(Fields& fields) override;

    /// Waits until every main-state scene that is active now has ended its preparing pass.
    static Routine untilAllPrepared();

protected:
    void onAwake() override;
    Routine loadSubScene(int id) override;
    void StartSetup() override;

    /// The same, after which the objects that the sub-scene has brought are set up with the scene's own.
    Routine loadSubSceneWithObjects(int id);
};

class OptionScene final : public SceneMainBase {};

class MysteryProlougeScene final : public SceneMainBase {
    void ParentActiveEnable() override;
};

class MainQuestionScene final : public SceneMainBase {
    Routine loadSubScene(int id) override { return loadSubSceneWithObjects(id); }
    void ParentActiveEnable() override;
};

class MainOutlineScene final : public SceneMainBase {
    Routine loadSubScene(int id) override;
    void ParentActiveEnable() override;
};

class MainInfoScene final : public SceneMainBase {
    Routine loadSubScene(int id) override;
    void ParentActiveEnable() override;
};

class MainBattleScene final : public SceneMainBase {
    Routine loadSubScene(int id) override { return loadSubSceneWithObjects(id); }
    void ParentActiveEnable() override;
};

class MainSpotScene final : public SceneMainBase {
    Routine loadSubScene(int id) override;
    void ParentActiveEnable() override;
};

} // namespace casebook
