#pragma once

#include "frame/scenes/scene_base.h"

// The roots of the top-level scenes.
namespace casebook {

/// The root of the first scene. It brings up the resident services before its own start.
class GameInitializeScene final : public SceneBase {
    Routine firstRun() override;
};

class LogoScene final : public SceneBase {};
class MysterySelectScene final : public SceneBase {};
class CreditScene final : public SceneBase {};

class TitleScene final : public SceneBase {
    void onAwake() override;
};

class DataSelectScene final : public SceneBase {
    void ParentActiveEnable() override;
};

class EpilogueScene final : public SceneBase {
    Routine loadSubScene(int id) override;
};

class MysteryEvalutionScene final : public SceneBase {
    Routine loadSubScene(int id) override;
    void ParentActiveEnable() override;
};

} // namespace casebook
