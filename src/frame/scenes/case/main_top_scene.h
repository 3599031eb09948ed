#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Camera;
}

namespace casebook {

struct AdditiveSceneName {
    /// With its language ending.
    std::string AdditiveScene;
    std::string SceneTopObjectName;

    void describe(Fields& fields) { fields("AdditiveScene", AdditiveScene)("SceneTopObjectName", SceneTopObjectName); }
};

/// Loads the selected case behind the loading screen, enters its prologue or the state where it was left, and then
/// destroys itself.
class MainTopScene final : public Component {
public:
    /// A resumed case always fades in.
    bool PrologueFadeIn = false;
    /// The states that stay loaded for the whole case.
    std::vector<AdditiveSceneName> ResidentScene;
    bool CheckLoadTimeToConsole = false;

    void describe(Fields& fields) override;

    /// Logs a progress line with the real time, if `CheckLoadTimeToConsole` is set.
    void debugDrawTime(std::string_view text) const;

private:
    void created() override;
    Routine firstRun() override;

    Routine startCase();
    Routine loadStandardScenes();
    Routine loadSettingScene();
    Routine loadResidentScenes();
    Routine loadFirstState();
    Routine enterFirstState();
    void removeLoadingScreen();

    Handle<SceneObject> loading_;
    Handle<platform::Camera> orthoCamera;
    bool isResuming_ = false;
};

} // namespace casebook
