#pragma once

#include "frame/scenes/case/main_state.h"
#include "frame/settings/language.h"
#include "frame/vocabulary.h"

namespace casebook {

/// Which main state the case is in, and where each state is found. A state is known to scene data by the name of its
/// top object, the root of its scene. Leaving a case resets nothing of this.
struct MainStateMng {
    static constexpr auto MainPrologueTop = "main_prolougue_top";
    static constexpr auto MainQuestionTop = "main_question_top";
    static constexpr auto MainOutlineTop = "main_outline_top";
    static constexpr auto MainInfoTop = "main_info_top";
    static constexpr auto MainSpotTop = "main_spot_top";
    static constexpr auto MainOptionTop = "main_option";
    static constexpr auto MainBattleTop = "main_battle_top";
    static constexpr auto MainSearchCriminalTop = "main_pro2_top";

    static constexpr auto MainPrologueTopObjName = "main_prolougue";
    static constexpr auto MainQuestionTopObjName = "main_question";
    static constexpr auto MainOutlineTopObjName = "main_outline";
    static constexpr auto MainInfoTopObjName = "main_info";
    static constexpr auto MainSpotTopObjName = "main_spot";
    static constexpr auto MainOptionTopObjName = "main_option";
    static constexpr auto MainBattleTopObjName = "main_battle";
    static constexpr auto MainSearchCriminalTopObjName = "main_search_criminal";

    static eMainState getState();
    static eMainState getBeforeState();
    static void setState(eMainState state);
    static void resetState();

    /// Which of the case's spots is shown; 0 is the main one.
    static int getSubID();
    static void setSubID(int id);

    /// Whether the timed search for the criminal is on.
    static bool isSearchCriminalMode();
    static void setSerchCriminalMode(bool flg);

    /// Empty for a value that is no state.
    static std::string getTopObjName(eMainState state);
    static std::string getStateName() { return getTopObjName(getState()); }
    /// `Invalid` for a name that is no state's.
    static eMainState stateOfTopObj(std::string_view name);

    /// The scene that holds that top object; empty, after a warning, for an unknown name.
    static std::string getTopObjScene(std::string_view name);
    static std::string getTopObjSceneByLanguage(std::string_view name, eLanguage lang);
    static std::string getPrologueTopObjScene() { return getTopObjScene(MainPrologueTopObjName); }
    /// The scene that the search for the criminal adds to the spot.
    static std::string getPro2TopSceneName();

    // A resident top object stays loaded for the whole case: leaving its state only hides it.
    static void setResidentTopObj(Handle<SceneObject> top);
    static void clearResidentTopObj();
    static bool isResidentTopObj(std::string_view name);
    static Handle<SceneObject> getResidentTopObj(std::string_view name);
};

} // namespace casebook
