/*
 * Follows scenes from loading to the moment they take input. A start waits for objects that are
 * still setting up, shows the first menu, plays music, fades in and then lifts its input block.
 * States of a case run in two stages: a preparing pass that leaves input free, then an executing
 * pass for every startScene. Other tests cover how a mystery's own scene file grafts children,
 * event lists and music onto the shared scene. SlowObject supplies a set-up of known length, so
 * the order can be read off the clock.
 */
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/events/screens/screen_commands.h"
#include "frame/scenes/case/main_scenes.h"
#include "platform/scenes/scene_loader.h"
#include "platform/store/current_store.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes a second to set up.
class SlowObject final : public MainObjBase {
public:
    int starts = 0;
    int headSetups = 0;

    Routine onStart() override {
        ++starts;
        co_await waitSeconds(1);
        // Ends the wait that created() asked for; the start of the scene is held until then.
        letgo();
    }
    // Counts executing passes; the preparing pass leaves it at 0.
    void headSetup() override { ++headSetups; }

private:
    // Asks for the wait on creation, ahead of onStart, so that the scene cannot finish starting
    // before this object has begun.
    void created() override { pleaseWait(); }
};

class SceneStart : public GameFixture {
protected:
    SceneStart() { alwaysAllow<SlowObject>(); }

    void beginTitle(std::string_view yaml) {
        writeTopScene("title_GBR", yaml);
        boot();
        // Starts the load without waiting for it, so that tests can step through the start.
        platform::scenes().load("title_GBR", platform::LoadMode::Whole);
    }

    /// Loads the question state with that share of the mystery, and waits for its preparing pass.
    Handle<SceneBase> prepareQuestions(std::string_view top, std::string_view share) {
        // The share has to be written before start(), during which the state looks for it.
        writeScene("m001_question_GBR", share);
        start(top);
        const auto scene = component<SceneBase>("main_question");
        player.waitUntil("it is prepared", [&] {
            // Asked at each poll, because preparing must not block input at any moment, not just
            // at its end.
            EXPECT_FALSE(isBlocked());
            return scene->isFinishStart();
        });
        return scene;
    }
};

TEST_F(SceneStart, SetsUpThenShowsTheFirstMenuAndFadesInBeforeItTakesInput) {
    beginTitle(music("BGM_001_Title", "theme") + R"(
- name: title
  TitleScene: {Menus: [first, second], FirstButton: first, StartBGM: BGM_001_Title, ReturnIcon: back, ReturnEvent: home}
  children:
    - {name: slow, SlowObject: {}}
    - {name: asleep, active: false, SlowObject: {}}
    - {name: first}
    - {name: second}
    - {name: back, EventAutoPlayStack: {}}
    - {name: home, EventAutoPlay: {AutoEvents: [{name: leave, Mark: {}}]}})");
    // Begins in the dark, so that a clear screen later proves the fade in.
    Fade::setColor(platform::black);
    // Flag 2 is stored as a bit: 1 << 2 = 4, the number expected under GF00000000 below.
    currentGame().getGlobalFlag().setFlag(2, true);
    // The slow object needs a full second, so at 0.9 nothing has been shown or played.
    player.wait(0.9);
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    EXPECT_TRUE(isBlocked());

    player.wait(0.4);
    EXPECT_THAT(player.takeSounds(), ElementsAre("theme"));
    EXPECT_TRUE(object("first")->isActive());
    EXPECT_FALSE(object("second")->isActive());
    // An inactive object is not started and does not hold up the scene either.
    EXPECT_EQ(component<SlowObject>("asleep")->starts, 0);
    EXPECT_EQ(platform::store().getInt("GF00000000"), 4) << "a start without a list saves at once";
    // At 1.3 seconds the menu and music are there but the fade is still running, so input stays
    // blocked until it is clear.
    EXPECT_TRUE(isBlocked());

    player.wait(0.4);
    EXPECT_TRUE(Fade::isClear());
    EXPECT_FALSE(isBlocked());
    // The return icon has an empty stack of its own; the scene gave it ReturnEvent, so playing it
    // runs "home" and leaves the mark.
    playCommands("back");
    EXPECT_THAT(takeMarks(), ElementsAre("leave"));
}

TEST_F(SceneStart, ASceneThatIsLeftDuringItsFadeInTakesItsInputBlockAlong) {
    beginTitle("- TitleScene: {}");
    writeTopScene("logo_GBR", "- LogoScene: {}");
    player.wait(0.2);
    ASSERT_TRUE(isBlocked());
    // The fade is cut off before it could lift its block, so leaving the scene has to do so, or
    // input would stay dead in the next one.
    changeScene(eSceneSetter::Logo);
    EXPECT_FALSE(isBlocked());
}

TEST_F(SceneStart, TheFirstOneWaitsForTheDebugScenes) {
    // The original scene is read before writeScene replaces it, and its content follows the added
    // line. The name "a" is repeated so that "b" comes late: the start must wait for the whole
    // list, not for the first few loads.
    writeScene(residentScene, "- {DebugMenuFactory: {}, DebugLoadScene: {LoadSceneNames: [a, a, a, a, a, a, b]}}\n" +
                                  platform::ContentFile::named(format("scenes/{}.yaml", residentScene)).readAll());
    writeScene("a", "");
    writeScene("b", "- name: last_tool");
    player.launch();
    // isInstance() comes first because the player object does not exist until the resident scene
    // is loaded.
    player.waitUntil("the start blocks input", [] { return EventPlayer::isInstance() && isBlocked(); });
    EXPECT_TRUE(exists("last_tool"));
}

TEST_F(SceneStart, AMainStatePreparesOnceAndExecutesAtEveryFurtherPass) {
    const auto scene = prepareQuestions(music("BGM_012_Quiz", "thinking") + R"(
- name: main_question
  MainQuestionScene: {SceneType: Question, StartBGM: BGM_012_Quiz, AutoEvents: [{name: hello, Mark: {}}]})",
                                        "- {MainStartSetting: {SceneType: Question}, children: [{SlowObject: {}}]}");
    // The child has no name in the YAML and is found under that of its component.
    const auto brought = component<SlowObject>("SlowObject");
    EXPECT_TRUE(brought->isFinishSetup());
    // Preparing completes the set-up of what was brought in, but runs no head set-up, events or
    // music.
    EXPECT_EQ(brought->headSetups, 0);
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_THAT(player.takeSounds(), IsEmpty());

    for (int pass = 0; pass < 2; ++pass) {
        run(scene->startScene());
        EXPECT_TRUE(isBlocked());
        waitUntilIdle();
    }
    // Each of the two passes adds one head set-up and one "hello"; onStart belongs to the
    // preparing and is not repeated.
    EXPECT_EQ(brought->starts, 1);
    EXPECT_EQ(brought->headSetups, 2);
    EXPECT_THAT(takeMarks(), ElementsAre("hello", "hello"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("thinking")) << "music that plays goes on";
}

TEST_F(SceneStart, StartSettingsGraftTheMysterysShareOntoTheState) {
    prepareQuestions(R"(
- name: main_question
  MainQuestionScene: {SceneType: Question}
  children:
    - {name: board, EventChangeButton: {}}
    - {name: extended, EventAutoPlay: {AutoEvents: [own]}}
    - {name: replaced, EventAutoPlay: {AutoEvents: [own]}}
    - {name: own, Mark: {}}
    - {name: bare})",
                     R"(
- MainStartSetting:
    SceneType: Question
    ChangeButtonEventBGM: [{TargetChangeButtonObjName: board, PlayBGM: BGM_008_Battle}]
    SettingParams:
      - {SettingType: SetChild, SourceObj: notes, Target: board}
      - {SettingType: CopyPaste_AutoEvent, SourceObj: list, Target: extended, AddAutoEvent: true}
      - {SettingType: CopyPaste_AutoEvent, SourceObj: list, Target: replaced}
      - {SettingType: CopyPaste_PushEvent, SourceObj: push, Target: bare}
  children:
    - {name: notes, children: [{name: shown}, {name: hidden, active: false}]}
    - {name: list, EventAutoPlay: {AutoEvents: [brought]}}
    - {name: push, EventPush: {StackObj: stack, PushEvents: kept_list}}
    - {name: kept_list, EventAutoPlay: {AutoEvents: [brought]}}
    - {name: stack, EventAutoPlayStack: {}}
    - {name: brought, Mark: {}})");
    // SetChild moves the children of the source, not the source itself, and drops those that are
    // inactive.
    EXPECT_EQ(object("shown")->parent(), object("board"));
    EXPECT_FALSE(exists("hidden"));
    EXPECT_FALSE(exists("list"));
    EXPECT_EQ(component<EventChangeButton>("board")->StartBGM, eBGM::BGM_008_Battle);

    // "bare" must come before "stack": its copied push puts kept_list on the stack, which then
    // plays it.
    beginList({"extended", "replaced", "bare", "stack"});
    waitUntilIdle();
    // "extended" keeps its own event and adds one (own, brought), "replaced" has just the new one,
    // and the stack gives the last.
    EXPECT_THAT(takeMarks(), ElementsAre("own", "brought", "brought", "brought"));
}

TEST_F(SceneStart, TheFirstMusicRuleThatHoldsReplacesTheScenesMusic) {
    writeCase();
    writeScene("m001_prolougue_GBR", music("BGM_008_Battle", "battle") + music("BGM_011_Story", "story") + R"(
- MainStartSetting:
    BGMChangeFlag:
      - {Flag: [3], SetBGM: BGM_008_Battle}
      - {Flag: [not 3], SetBGM: BGM_011_Story}
      - {SetBGM: BGM_008_Battle})");
    // Flag 3 is not set, so the first rule fails and "not 3" holds. The last rule has no condition
    // and would hold too, but comes too late.
    startCase();
    EXPECT_THAT(player.takeSounds(), ElementsAre("story"));
}

TEST_F(SceneStart, TheEpilogueBringsInTheSelectedMysterysShare) {
    writeTopScene("epilogue_top_GBR", "- EpilogueScene: {AutoEvents: [{name: ending}]}");
    writeScene("m002_epilogue_GBR", R"(
- {name: farewell, Mark: {}}
- SceneStartSetting:
    SettingParams:
      - {SettingType: CopyPaste_AutoEvent, Target: ending, SourceObj: {EventAutoPlay: {AutoEvents: [farewell]}}})");
    boot();
    // Id 1 selects m002_epilogue_GBR and must be saved before the scene change looks for the
    // share.
    currentGame().saveSelectMysteryID(1);
    changeScene(eSceneSetter::EpilogueTop);
    EXPECT_THAT(takeMarks(), ElementsAre("farewell"));
}

TEST_F(SceneStart, OuterBannersAreStretchedOnlyOnAScreenWiderThanSixteenToNine) {
    addToScene(residentScene, "- SideBanner: {sideBanners: [{name: side}], outBanners: [{name: outer}]}");
    // 1920 by 1080 is exactly 16:9, about 1.78, and keeps scale 1; 2340 by 1080 is about 2.17 and
    // is stretched.
    for (const auto& [width, scale] : {std::pair(1920, 1.0), std::pair(2340, 1.889)}) {
        player.resizeWindow({width, 1080});
        boot();
        EXPECT_NEAR(object("outer")->localScale().x, scale, 0.001);
    }

    player.resizeWindow({3240, 1080});
    // A resize in a running game takes effect by the next frame, without another boot.
    player.waitFrames();
    EXPECT_NEAR(object("outer")->localScale().x, 5.810, 0.001);
}

} // namespace
} // namespace casebook::test
