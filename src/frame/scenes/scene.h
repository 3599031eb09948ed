#pragma once

#include "frame/scenes/case/main_state.h"
#include "frame/settings/language.h"

#include <string>

namespace casebook {

/// The top-level scenes, each of which replaces all others.
enum class eScene {
    Invalid = -1,
    GameInitialize,
    Logo,
    Title,
    MysterySelect,
    MainTop,
    MysteryEvaluation,
    EpilogueTop,
    Credit = 8,
    DataSelect,
    Num,
};

/// The same scenes, as scene data chooses them.
enum class eSceneSetter {
    GameInitialize,
    Logo,
    Title,
    MysterySelect,
    MainTop,
    Evaluation,
    EpilogueTop,
    Credit = 8,
    DataSelect,
};

/// The scenes of one mystery.
enum class eMainScenes {
    Invalid = -1,
    Setting,
    Prolougue,
    Question,
    Outline,
    Info,
    Suspect,
    Spot,
    Desktop,
    Battle,
    Prolougue2,
    Prolougue2Spot,
    SaveData,
    Num,
};

/// Makes the names of scenes. A value that has no scene is logged and gives an empty name. `id` is a mystery's id:
/// the names of mystery 0 begin with "m001".
struct Scene {
    static constexpr auto StaticResrouces = "static_resources";
    static constexpr auto MainTopCommonResourcesStr = "main_top_common_resources";
    static constexpr auto MainTopCommonSubResourcesStr = "main_top_common_sub_resources";

    static eScene getScene(eSceneSetter scene_setter);
    static eMainState getMainState(eMainScenes scene);
    static eMainScenes getMainScene(eMainState scene);

    // In the current language.
    static std::string getSceneName(eSceneSetter scene_setter);
    static std::string getStaticResourcesSceneName();
    static std::string getMainTopCommonResourcesSceneName();
    static std::string getMainTopCommonSubResourcesSceneName();
    static std::string getMainSceneName(int id, eMainScenes main_scene);
    static std::string getMainSpotTopSceneName(int id, int sub_id);
    static std::string getSceneName(int id, eScene scene);

    static std::string getSceneNameByLanguage(eSceneSetter scene_setter, eLanguage lang);
    static std::string getStaticResourcesSceneNameByLanguage(eLanguage lang);
    static std::string getMainTopCommonResourcesSceneNameByLanguage(eLanguage lang);
    static std::string getMainTopCommonSubResourcesSceneNameByLanguage(eLanguage lang);
    static std::string getMainSceneNameByLanguage(int id, eMainScenes main_scene, eLanguage lang);
    /// A `sub_id` above 0 chooses a further spot of the mystery.
    static std::string getMainSpotTopSceneNameByLanguage(int id, int sub_id, eLanguage lang);
    /// The mystery's own share of a top-level scene.
    static std::string getSceneNameByLanguage(int id, eScene scene, eLanguage lang);

    /// The base name with the language's code at its end.
    static std::string inLanguage(std::string_view baseName, eLanguage lang);
};

} // namespace casebook
