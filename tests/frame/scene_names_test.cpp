/*
 * Pins down how scene names are put together from a state, a mystery number and a language, and
 * what a value without a scene gives back. The tests boot the game with a chosen language or build
 * type, ask for names, and read the log through takeReports, which empties what it returns. A last
 * test follows scenes loaded beside the current one until they are unloaded.
 */
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/load_level_wrap.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::scenes;
using platform::Severity;
using platform::SystemLanguage;
using testing::ElementsAre;

using SceneNames = GameFixture;

TEST_F(SceneNames, CarryTheMysteryNumberAndTheLanguage) {
    // Mystery ids count from 0, names from 1 with three digits: 0 gives m001 and 99 gives m100.
    // Spot 0 goes without a number, spot 3 becomes spot3. GameInitialize is the one name here that
    // carries no language.
    const std::pair<std::string, const char*> names[] = {
        {Scene::getSceneName(eSceneSetter::GameInitialize), "game_initialize"},
        {Scene::getSceneName(eSceneSetter::Evaluation), "evaluation_top_GBR"},
        {Scene::getSceneName(eSceneSetter::Credit), "credit_GBR"},
        {Scene::getSceneNameByLanguage(eSceneSetter::MysterySelect, eLanguage::ITA), "mystery_select_top_ITA"},
        {Scene::getMainTopCommonSubResourcesSceneName(), "main_top_common_sub_resources_GBR"},
        {Scene::getMainSceneName(0, eMainScenes::Prolougue2Spot), "m001_pro2_spot_GBR"},
        {Scene::getMainSceneName(99, eMainScenes::SaveData), "m100_save_data_GBR"},
        {Scene::getMainSpotTopSceneName(4, 0), "m005_spot_GBR"},
        {Scene::getMainSpotTopSceneName(4, 3), "m005_spot3_GBR"},
        {Scene::getSceneName(2, eScene::EpilogueTop), "m003_epilogue_GBR"},
        {MainStateMng::getTopObjScene("main_search_criminal"), "main_pro2_top_GBR"},
        {MainStateMng::getTopObjScene("main_option"), "main_option_GBR"},
    };
    for (const auto& [name, expected] : names) {
        EXPECT_EQ(name, expected);
    }
    EXPECT_EQ(Scene::getMainState(eMainScenes::Spot), eMainState::Spot);
    EXPECT_EQ(Scene::getMainScene(eMainState::Info), eMainScenes::Info);
}

TEST_F(SceneNames, WhatHasNoSceneIsLoggedInADebugBuildAlone) {
    const auto askForNonsense = [] {
        EXPECT_EQ(Scene::getMainSceneName(0, eMainScenes::Suspect), "");
        EXPECT_EQ(Scene::getSceneName(0, eScene::Title), "");
        EXPECT_EQ(Scene::getMainState(eMainScenes::Setting), eMainState::Invalid);
        EXPECT_EQ(Scene::getMainScene(eMainState::Option), eMainScenes::Invalid);
    };
    boot();
    // Drops the warnings left by booting, so that the exact match below sees those of the four
    // questions alone.
    takeReports(Severity::Warning);
    askForNonsense();
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("None MainScene : Suspect", "None Scene : Title"));
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre("Invalid Value !!Setting", "Invalid Value !!Option"));

    options.machine.isDevelopmentBuild = false;
    // The build type is set before this second boot, which then runs as a release: the same
    // questions give the same answers but log no warnings.
    boot();
    askForNonsense();
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre());
    EXPECT_FALSE(exists("DebugMenuFactory"));
}

TEST_F(SceneNames, EverySystemLanguageGetsTheEnglishScenes) {
    for (const auto language :
         {SystemLanguage::German, SystemLanguage::Japanese, SystemLanguage::Unknown, SystemLanguage::Other}) {
        options.machine.language = language;
        relaunch();
        EXPECT_EQ(Scene::getStaticResourcesSceneName(), residentScene);
    }
}

TEST_F(SceneNames, AnUnknownSystemLanguageIsWarnedOfOnceARun) {
    options.machine.language = SystemLanguage::Unknown;
    boot();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Scene::getSceneName(eSceneSetter::Title), "title_GBR");
    }
    const auto warnings = takeReports(Severity::Warning);
    // The three lookups all fall back to GBR, yet each message is logged a single time. Counting
    // leaves room for other warnings from the boot.
    EXPECT_EQ(std::ranges::count(warnings, "Hardware Unknown Language !!!"), 1);
    EXPECT_EQ(std::ranges::count(warnings, "Not ContainKey : Invalid"), 1);
}

using AdditiveScenes = GameFixture;

TEST_F(AdditiveScenes, GoAtTheNextLoadOnceTheyAreEmptied) {
    start("- name: keeper");
    for (const char* name : {"moved", "destroyed", "kept"}) {
        writeScene(name, format("- name: {}", name));
        LoadLevelWrap::LoadLevelAdditiveAsync(name);
    }
    // The loads are asynchronous; their objects must be there before the next lines look them up.
    player.waitFrames(2);
    object("moved")->setParent(object("keeper"));
    object("destroyed")->destroy();
    player.waitFrames();
    // The scene has been empty for a frame and is still loaded: emptiness alone does not unload
    // it.
    EXPECT_TRUE(scenes().isLoaded("moved"));

    // Adding an object brings on the next load, which clears away the two emptied scenes. "kept"
    // still has its object and stays.
    add("- name: anything");
    EXPECT_FALSE(scenes().isLoaded("moved"));
    EXPECT_FALSE(scenes().isLoaded("destroyed"));
    EXPECT_TRUE(scenes().isLoaded("kept"));
    // The object now belongs to the keeper's tree, so it outlives the scene it came from.
    EXPECT_TRUE(exists("moved"));
}

} // namespace
} // namespace casebook::test
