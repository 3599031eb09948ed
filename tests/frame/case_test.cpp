/*
 * Drives a running case through its states and checks which scenes and objects remain, where a
 * later start resumes, what becomes of the music and the record, and how failures end. The fixture
 * writes the case's files first; a test that needs other content overwrites a scene before it
 * calls startCase(), and then changes state by playing a MainStateChange command. The timer tests
 * build on the same fixture, but begin in a search at the spot.
 */
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"
#include "platform/graphics/camera.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/world.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Case : public GameFixture {
protected:
    // Gives hasBanners() an object to look for: it is found after a change to main_question and
    // not after a change to main_spot.
    Case() {
        writeCase();
        addToScene(residentScene, "- SideBanner: {sideBanners: [{name: banner}]}");
    }

    static SaveMysteryEnvData& progress() { return *SaveDataMediator::Instance()->getCurrentMysteryEnvData(); }
    static bool hasBanners() { return bool(findObject("banner")); }

    void enter(std::string_view topObject) { playNew(format("MainStateChange: {{NextState: {}}}", topObject)); }
};

TEST_F(Case, ANewOneStartsInThePrologueBehindTheLoadingScreen) {
    boot();
    platform::scenes().load("main_top_GBR", platform::LoadMode::Whole);
    // The fade is made black by hand, so that the isClear() further down shows that the start
    // itself has taken the cover away.
    Fade::setColor(platform::black);
    player.waitFrames(3);
    EXPECT_TRUE(isBlocked());
    EXPECT_FALSE(component<platform::Camera>("OrthoCamera")->isEnabled());

    waitUntilIdle();
    player.wait(0.6);
    EXPECT_TRUE(object("main_prolougue")->isActive());
    EXPECT_FALSE(object("main_question")->isActive());
    EXPECT_FALSE(exists("Nowloading"));
    EXPECT_TRUE(component<platform::Camera>("OrthoCamera")->isEnabled());
    EXPECT_TRUE(Fade::isClear());
    EXPECT_TRUE(progress().IsOncePlayed);
}

TEST_F(Case, AChangeThatDestroysItsOwnCommandAndListRunsToItsEndAndIsResumedAfterAPowerCut) {
    writeScene("m001_spot2_GBR", "- name: cellar");
    // The list and the change command are both children of main_prolougue, which the change
    // removes while they run. The change must still finish its work, the entry after it must not
    // play, and this has to hold for either value of DeleteThis.
    for (const bool deleteThis : {true, false}) {
        writeScene("main_prolougue_top_GBR", format(R"(
- name: main_prolougue
  MysteryProlougeScene: {{IsFadeIn: false}}
  children:
    - {{name: list, EventAutoPlay: {{AutoEvents: [change, {{name: never, Mark: {{}}}}]}}}}
    - {{name: change, MainStateChange: {{NextState: main_spot, SubID: 2, DeleteThis: {}, AfterWaitTime: 0.1}}}})",
                                                    deleteThis));
        startCase();
        playCommands("list");
        EXPECT_FALSE(exists("main_prolougue"));
        EXPECT_FALSE(exists("change"));
        EXPECT_THAT(takeMarks(), ElementsAre());
        EXPECT_TRUE(Fade::isClear());
        EXPECT_FALSE(hasBanners());

        player.killAndRestart();
        startCase();
        // The sub-number has to survive the restart as well as the state: this test writes
        // "cellar" only into m001_spot2_GBR, so finding it shows that SubID 2 was resumed.
        EXPECT_EQ(MainStateMng::getState(), eMainState::Spot);
        EXPECT_TRUE(exists("cellar"));
        EXPECT_FALSE(exists("main_prolougue"));
        EXPECT_FALSE(hasBanners());

        // Makes the next startCase() clear the record. Otherwise the second round would resume in
        // the spot, where neither the list nor the change command exists.
        currentMystery()->setDirtyFlg(true);
        progress().setPlayingFlg(false);
    }
}

TEST_F(Case, AResidentStateIsHiddenAndShownButLoadedOnlyOnce) {
    startCase();
    // The handle is taken before the first change, so the checks below follow one and the same
    // object as it is shown, hidden and shown again. The spot is treated differently and is gone
    // once it has been left.
    const auto questions = object("main_question");
    enter("main_question");
    EXPECT_TRUE(questions->isActive());
    enter("main_spot");
    EXPECT_FALSE(questions->isActive());
    enter("main_question");
    EXPECT_TRUE(questions->isActive());
    EXPECT_TRUE(hasBanners());
    EXPECT_FALSE(exists("main_spot"));

    startCase();
    EXPECT_TRUE(object("main_question")->isActive());
    // A second load would put another scene of the same name into the world, so the count shows
    // that the second start reused the first one.
    EXPECT_EQ(std::ranges::count(platform::world().scenes(), "main_question_top_GBR", &platform::LoadedScene::name), 1);
}

TEST_F(Case, ChangingStateOverAndOverLeavesNothingBehind) {
    writeScene("m001_spot_GBR", R"(
- MainStartSetting: {SceneType: Spot}
  children: [{name: stay, EventChangeSpotScene: {NextState: main_spot}}])");
    startCase();
    enter("main_spot");
    // Each census goes from the spot to the spot twice, as "stay" names main_spot itself. The
    // first result is therefore taken after whatever is created just once is already there, and
    // growth in the second can only come from the changes.
    const auto census = [&] {
        playCommands("stay");
        playCommands("stay");
        return std::pair(platform::world().objectCount(), platform::world().scenes().size());
    };
    const auto before = census();
    EXPECT_EQ(census(), before);
}

TEST_F(Case, OnlySomeStatesBecomeTheResumePoint) {
    struct Step {
        const char* state;
        bool isSearching, hasReachedQuestions;
        eMainState resumePoint;
    };
    // The steps run in this order on one case, and a state that is no resume point keeps the one
    // before it. So main_option expects Spot from the row above, and the spot visited during the
    // search keeps Prolougue2, while the same spot after the questions counts.
    const Step steps[] = {
        {"main_search_criminal", false, false, eMainState::Prolougue2},
        {"main_spot", true, false, eMainState::Prolougue2},
        {"main_question", false, true, eMainState::Question},
        {"main_search_criminal", false, true, eMainState::Question},
        {"main_spot", false, true, eMainState::Spot},
        {"main_option", false, true, eMainState::Spot},
    };
    startCase();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        MainStateMng::setSerchCriminalMode(step.isSearching);
        progress().setArriveQuestionFlg(step.hasReachedQuestions);
        enter(step.state);
        EXPECT_EQ(currentMystery()->StartState, step.resumePoint);
        EXPECT_EQ(exists("SearchCriminalSpot"), step.isSearching) << "the search joins the spot before the questions";
    }
    // The last step left the case in main_option, so the return has to lead back to the spot.
    playNew("EventReturnState: {}");
    EXPECT_EQ(MainStateMng::getState(), eMainState::Spot);
}

TEST_F(Case, ItsRecordIsClearedOnlyWhenNoPlayIsInProgress) {
    startCase();
    currentMystery()->setDirtyFlg(true);
    currentMystery()->setFlag(5, true);
    enter("main_question");
    startCase();
    EXPECT_TRUE(currentMystery()->isFlagOn(5));

    // Flag 5 has survived one start while play was in progress. With the playing flag off, the
    // next start drops it and begins in the prologue, although the case was left in the questions.
    progress().setPlayingFlg(false);
    startCase();
    EXPECT_FALSE(currentMystery()->isFlagOn(5));
    EXPECT_EQ(MainStateMng::getState(), eMainState::Prolougue);
}

TEST_F(Case, MusicGoesOnIntoANewCaseButEndsBeforeAResumedOne) {
    writeTopScene("title_GBR", music("BGM_001_Title", "theme") + "- TitleScene: {StartBGM: BGM_001_Title}");
    for (const bool isResumed : {false, true}) {
        boot();
        progress().setPlayingFlg(isResumed);
        changeScene(eSceneSetter::Title);
        changeScene(eSceneSetter::MainTop);
        // volumeOf() has no value for music that is not playing, so the theme must still have one
        // after entering a new case and none after entering a resumed one.
        EXPECT_EQ(player.volumeOf("theme").has_value(), !isResumed);
    }
}

TEST_F(Case, AChangeWaitsForTheMusicToEndEvenWhenItsCommandIsHidden) {
    writeScene("main_prolougue_top_GBR", music("BGM_011_Story", "story") + R"(
- name: main_prolougue
  MysteryProlougeScene: {StartBGM: BGM_011_Story, Menus: [menu]}
  children: [{name: menu, MainStateChange: {NextState: main_question, isStopBGM: true}}])");
    startCase();
    beginCommands("menu");
    // With isStopBGM the change waits for "story" to end before it removes the old state, which
    // therefore still exists after 1.5 seconds.
    player.wait(1.5);
    EXPECT_TRUE(exists("main_prolougue"));
    waitUntilIdle();
    EXPECT_FALSE(player.volumeOf("story"));
}

TEST_F(Case, AChangeTakesBackWhatAStateHasBorrowedFromTheSetting) {
    startCase();
    // Puts an object of the setting under the prologue and hides it. The change removes
    // main_prolougue with its children, so "Cards" would be lost unless it were handed back, and
    // shown, beforehand.
    object("Cards")->setParent(object("main_prolougue"));
    object("Cards")->setActive(false);
    enter("main_question");
    EXPECT_EQ(object("Cards")->parent(), MainSetting::getSettingTop());
    EXPECT_TRUE(object("Cards")->isActive());

    changeScene(eSceneSetter::Title);
    EXPECT_FALSE(MainSetting::isAwaked());
}

TEST_F(Case, InputIsFreedAfterAChangeOrAStartThatFails) {
    // Prepares two different failures: the scene for main_option has no object of that name and
    // leads to an error report, while the one for main_search_criminal has the object without a
    // state on it and leads to a fault. The unknown name main_nowhere needs no scene and leaves
    // the state as it was.
    writeScene("main_option_GBR", "- name: misnamed");
    writeScene("main_pro2_top_GBR", "- name: main_search_criminal");
    startCase();
    enter("main_nowhere");
    EXPECT_EQ(MainStateMng::getState(), eMainState::Prolougue);
    enter("main_option");
    EXPECT_THAT(takeReports(Severity::Error), Contains(HasSubstr("Not Next Object !!!")));
    enter("main_search_criminal");
    EXPECT_THAT(takeReports(Severity::Fault), SizeIs(1));

    writeScene("m001_save_data_GBR", "");
    startCase();
    EXPECT_THAT(takeReports(Severity::Fault), ElementsAre(HasSubstr("SaveMysteryDataSetter")));
}

TEST_F(Case, AStateToBeginInThatItsSceneLacksStopsTheGameWithTheSceneFile) {
    // The scene is empty, then has the object without a component, then has it with a component
    // that is no state. All three must give the same message, which names the scene file.
    for (const std::string_view scene : {"", "- name: main_prolougue", "- {name: main_prolougue, TitleScene: {}}"}) {
        writeScene("main_prolougue_top_GBR", scene);
        EXPECT_THAT([this] { startCase(); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(
                        "scenes/main_prolougue_top_GBR.yaml:1: no root object \"main_prolougue\" with a state's")))
            << scene;
    }
}

TEST_F(Case, NoStateChangesDuringAReturnToTheTitle) {
    startCase();
    add("- {name: change, MainStateChange: {NextState: main_question}}");
    EventPlayer::Instance()->setRemoveTitleFlg(true);
    // The command is run directly because a list also ends on this flag, which could hide what the
    // command itself does.
    runCommand({}, component<EventItemBase>("change"));
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(MainStateMng::getState(), eMainState::Prolougue);
}

// Starts each test in the spot with the search on. The mode is set before the spot is entered, and
// the timer is fetched last, from the setting of the running case.
class TimedSearch : public Case {
protected:
    void SetUp() override {
        startCase();
        MainStateMng::setSerchCriminalMode(true);
        enter("main_spot");
        timer = MainSetting::getTimer();
    }

    Handle<Timer> timer;
};

TEST_F(TimedSearch, TheTimerCountsOnlyTheTimeInWhichThePlayerCanSearch) {
    timer->start();
    player.wait(2);
    playNew("Mark: {Seconds: 3}");
    enter("main_option");
    player.wait(3);
    EXPECT_TRUE(timer->isPause());
    enter("main_spot");
    player.goToBackground(30);
    player.waitFrames();
    // Only the first two seconds count, which leaves 58 of 60. The three seconds of the mark, the
    // three in main_option and the thirty in the background must not. The exact time is slightly
    // below 58, so the whole seconds read 57.
    EXPECT_NEAR(timer->getTime(), 58, 0.25);
    EXPECT_EQ(timer->getSecond(), 57);
}

TEST_F(TimedSearch, TheTimerFinishesOnlyWhileItRunsAndThenStaysFinished) {
    timer->DebugSetLimit(1);
    player.wait(2);
    EXPECT_FALSE(timer->isFinish()) << "it was never started";

    timer->start();
    add("- {name: talk, Mark: {Seconds: 2}}");
    beginCommands("talk");
    player.wait(1.5);
    EXPECT_FALSE(timer->isFinish()) << "it is paused";

    // Now 3.5 seconds have passed since the start. The mark paused the timer for the first two, so
    // it has run for about 1.5, which is past the limit of 1.
    player.wait(2);
    EXPECT_TRUE(timer->isFinish());
    // Neither a new pause nor a stay in the background may take the finish back.
    beginCommands("talk");
    player.goToBackground();
    player.wait(1);
    EXPECT_TRUE(timer->isFinish());
}

} // namespace
} // namespace casebook::test
