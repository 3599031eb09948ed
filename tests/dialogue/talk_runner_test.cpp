/*
 * Plays whole talks through CallTalkEvent and checks which lines, hooks and sounds come, in which
 * order, and what remains on the stage. Most tests start a game with a runner named "talk" and a
 * store of short talks, begin its commands and then tap through the pages one by one, since an
 * open page holds the talk until it is sent. Hooks leave marks, and takeMarks() hands over those
 * that came since it was last called, so each check covers one stretch of the talk.
 */
#include "dialogue/talk/runner/call_talk_event.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/block_all_icon.h"
#include "frame/overlays/mask.h"
#include "frame/overlays/render_bg.h"
#include "frame/scenes/start_settings.h"
#include "support/talk_fixture.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Message 1 has the page "Sure?", message 2 the pages "One", "Two" and "Three", and message 40 the
// page "Quit?". Runners name these talks without the prefix ev001_.
constexpr auto talks = R"(
  {eventCode: ev001_short, EventParam: [{messageID: 1, talker: 1, pose: Normal}]},
  {eventCode: ev001_long, InitParam: {initPositioning: {LeftFront: {Talker: 2, Pose: Normal}}},
   EventParam: [{messageID: 2, talker: 1, pose: Normal}, {messageID: 40, talker: 2, pose: Distress, pos: LeftFront}]},
  {eventCode: ev001_aside, InitParam: {initPositioning: {LeftBack: {Talker: 1, Pose: Normal}}},
   EventParam: [{messageID: 1, talker: 3, pose: Normal, pos: RightBack}]},
  {eventCode: ev001_radio,
   EventParam: [{messageID: 2, talker: 9, window: RadioWindowWithLowSE}, {messageID: 1, talker: 1, pose: Normal}]},
  {eventCode: ev001_absent, EventParam: [{messageID: 1, talker: 1, pose: Normal}, {messageID: 40, talker: 9}]})";

// Has no SetUp, because the runner's fields differ between tests and belong to the text that the
// game starts with.
class TalkRunner : public TalkFixture {
protected:
    /// Starts the game with the runner "talk", which has these fields, and these other objects.
    void startWith(std::string_view fields, std::string_view others = "") {
        start(format("- {{name: talk, CallTalkEvent: {{LoadAsyncSceneNames: [cast], {}}}}}\n{}{}", fields, others,
                     talkStore(talks)));
    }

    /// A hook whose command marks its own name.
    static std::string hook(std::string_view point, int msg, std::string_view name) {
        return format("{{InterrupType: {}, InterrupMsgID: {}, EventBase: {{name: \"{}\", Mark: {{}}}}}},", point, msg,
                      name);
    }

    void expectAClearedStage() {
        // Call this only after the last page is sent or the talk is cut: an open page waits for
        // its tap and keeps the game from going idle.
        waitUntilIdle();
        EXPECT_THAT(onStage(), Each(-1));
        EXPECT_EQ(shownPage(), "");
        EXPECT_FALSE(RenderBG::Instance()->isShow());
        EXPECT_FALSE(Mask::Instance()->isShow());
        EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
    }
};

TEST_F(TalkRunner, ContinueValuesComeFromTheLineBeforeAndFromTheStage) {
    using Speaker = CallTalkEvent::Speaker;
    boot();
    TalkResources::Instance()->setTalkPositionParam(2, ePose::Distress, Position::LeftBack, {});
    const auto resolve = [](int talker, const Speaker& previous) {
        const auto [who, pose, position, window] = CallTalkEvent::checkContinueParam(
            {.talker = talker, .pose = ePose::Continue, .pos = Position::Continue, .window = eWindowType::Continue},
            previous);
        return format("{} {} {} {}", who, pose, position, window);
    };
    // The stage has talker 2 in Distress at LeftBack, while this line before says Anger at
    // RightBack: pose and place come from the stage, the window from the line. Talker 3 is not on
    // the stage and gets Normal at RightFront, but takes over the Think window as well.
    const Speaker thinker{2, ePose::Anger, Position::RightBack, eWindowType::Think};

    EXPECT_EQ(resolve(TalkerContinue, {}), "1 Normal RightFront Normal");
    EXPECT_EQ(resolve(TalkerContinue, thinker), "2 Distress LeftBack Think");
    EXPECT_EQ(resolve(3, thinker), "3 Normal RightFront Think");
}

TEST_F(TalkRunner, MouthAndVoiceGoByTheLengthOfThePage) {
    // For -1 the count is the number of lines plus one, up to 4: 1 line gives 2, while 3 and 5
    // lines give 4. No lines give 0. Counts such as 7 and 0 are taken as asked. VOICE_SE_OFF goes
    // by the lines too, 2 giving 3, but without a voice.
    const struct {
        int asked, lines, count;
        bool hasVoice;
    } cases[] = {{-1, 1, 2, true}, {-1, 3, 4, true}, {-1, 5, 4, true},           {-1, 0, 0, false},
                 {7, 1, 7, true},  {0, 2, 0, false}, {VOICE_SE_OFF, 2, 3, false}};
    for (const auto& [asked, lines, count, hasVoice] : cases) {
        const TalkEventParam line{.mouthCnt = asked};
        EXPECT_EQ(CallTalkEvent::getMouthCnt(static_cast<eMessageWindowType>(lines - 1), line), count) << asked;
        EXPECT_EQ(CallTalkEvent::getPlayVoice(count, line), hasVoice) << asked;
    }
}

TEST_F(TalkRunner, HooksComeInTheOrderOfTheirPoints) {
    // This point belongs to a line, and -1 matches none, so the mark "no line" must not turn up.
    std::string hooks = hook("Inter03_BeforeSetPositioning", -1, "no line");
    // The hooks are listed backwards, from 12 to 1, so the order of the marks can come only from
    // their points. The enumerators count from 0, hence point - 1.
    for (int point = 12; point >= 1; --point) {
        hooks += hook(format("{}", static_cast<CallTalkEvent::HookPoint>(point - 1)), 2, std::to_string(point));
    }
    startWith(format("EventCode: long, Interrupt: [{}]", hooks));
    beginCommands("talk");

    sendPage("One");
    sendPage("Two");
    waitForPage("Three");
    // Point 5 comes once for each of the three pages of message 2, the points around it once for
    // the whole line.
    EXPECT_THAT(takeMarks(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "5", "5"));
    sendPage("Three");
    waitForPage("Quit?");
    EXPECT_THAT(takeMarks(), ElementsAre("8"));
    sendPage("Quit?");
    expectAClearedStage();
    EXPECT_THAT(takeMarks(), ElementsAre("9", "10", "11", "12"));

    // An unknown code plays no line; just the first and the last point are still reached.
    component<CallTalkEvent>("talk")->setEventDirect("unknown");
    playCommands("talk");
    EXPECT_THAT(takeMarks(), ElementsAre("1", "12"));
}

TEST_F(TalkRunner, ANestedTalkNeitherSetsTheStageNorClearsIt) {
    // The nested talk runs after "Three", before the outer talk's second line. Its InitParam asks
    // for talker 1 at LeftBack, but that place stays empty and talker 1 remains at RightFront.
    // Talker 3, whom it brings in, is still there when the outer talk goes on.
    startWith(R"(EventCode: long, Interrupt: [{InterrupType: Inter08_BeforeNextPositioning, InterrupMsgID: 2,
                 EventBase: {CallTalkEvent: {EventCode: aside, SetEndMask: Through}}}])");
    beginCommands("talk");
    for (const char* text : {"One", "Two", "Three", "Sure?"}) {
        sendPage(text);
    }
    waitForPage("Quit?");
    EXPECT_THAT(onStage(), ElementsAre(1, 3, 2, -1));
    EXPECT_TRUE(RenderBG::Instance()->isShow());
    EXPECT_EQ(blockDepth(), TalkSetting::Instance()->BlockZPos);
    // The refresh is reserved only when the outer talk ends; until then its talkers are still
    // needed.
    EXPECT_FALSE(TalkResources::Instance()->isReserveRefresh());

    sendPage("Quit?");
    expectAClearedStage();
    EXPECT_TRUE(TalkResources::Instance()->isReserveRefresh());
}

TEST_F(TalkRunner, ARadioLineSoundsOnceAndGivesWayToTheBalloon) {
    startWith("EventCode: radio");
    beginCommands("talk");
    sendPage("One");
    sendPage("Two");
    waitForPage("Three");
    EXPECT_TRUE(player.sees("system_window/belt"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("voice"));
    EXPECT_THAT(onStage(), Each(-1));

    sendPage("Three");
    waitForPage("Sure?");
    EXPECT_FALSE(player.sees("system_window/belt"));
}

TEST_F(TalkRunner, AnAbsentTalkerDoesNotBorrowAnothersVoice) {
    startWith("EventCode: absent");
    beginCommands("talk");
    waitForPage("Sure?");
    // Taking the first line's voice here leaves the last check to the line of talker 9 alone.
    EXPECT_THAT(player.takeSounds(), ElementsAre("voice"));
    sendPage("Sure?");
    sendPage("Quit?");
    expectAClearedStage();
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

TEST_F(TalkRunner, AFadeHookTakesTheBlockAwayFromTheTalkUntilTheFadeIn) {
    startWith(R"(EventCode: short, Interrupt: [
        {InterrupType: Inter04_BeforeShowWindow, InterrupMsgID: 1, EventBase: {EventFade: {}}},
        {InterrupType: Inter07_BeforeSendMessage, InterrupMsgID: 1, ForceHiddenWindow: true,
         EventBase: {EventFade: {FadeOut: false}}}])");
    beginCommands("talk");
    // The block is at rest outside a talk too. Waiting for the talker first makes the next wait
    // stand for the fade-out and not for the time before the talk.
    player.waitUntil("the talker has come", [] { return onStage().front() == 1; });
    EXPECT_FALSE(BlockAllIcon::Instance()->isInitPos());
    player.waitUntil("the block is at rest", [] { return BlockAllIcon::Instance()->isInitPos(); });
    player.waitUntil("the block is back", [] { return !BlockAllIcon::Instance()->isInitPos(); });
    EXPECT_THAT(onStage(), Contains(1));
    EXPECT_EQ(shownPage(), "");
}

TEST_F(TalkRunner, WaitsForTheYesNoWindowToClose) {
    startWith("EventCode: short", "- {name: ask, EventSelectWindow: {MessageID: 40}}");
    beginCommands("ask");
    beginCommands("talk");
    // Two seconds outlast an entrance, so an empty stage means that the open window holds the talk
    // back.
    player.wait(2);
    EXPECT_THAT(onStage(), Each(-1));
    player.tap("select/no");
    sendPage("Sure?");
    expectAClearedStage();
}

TEST_F(TalkRunner, AutoSendNeedsNoTapAndACutSkipsTheRemainingLines) {
    startWith(format("EventCode: long, Interrupt: [{}{}]", hook("Inter03_BeforeSetPositioning", 40, "second line"),
                     hook("Inter11_EndEvent", -1, "end")));
    TalkSetting::Instance()->DebugTalkAutoSend = true;
    playCommands("talk");
    EXPECT_THAT(takeMarks(), ElementsAre("second line", "end"));

    // The setting is shared and would carry over to the second talk, where "One" has to stay open
    // until the cut.
    TalkSetting::Instance()->DebugTalkAutoSend = false;
    beginCommands("talk");
    waitForPage("One");
    TalkSetting::Instance()->DebugTalkCut = true;
    expectAClearedStage();
    EXPECT_THAT(takeMarks(), ElementsAre("end"));
}

TEST_F(TalkRunner, TheCodeGetsTheMysterysNumberOnce) {
    startWith("EventCode: short");
    const auto talk = component<CallTalkEvent>("talk");
    EXPECT_EQ(talk->EventCode, "ev001_short");
    talk->SetObjectName();
    EXPECT_EQ(talk->EventCode, "talk");

    const auto fresh = talk->object().add<CallTalkEvent>();
    // The prefix has to be there once after these frames, not twice as in ev001_ev001_long.
    fresh->setEventDirect("long");
    player.waitFrames(2);
    EXPECT_EQ(fresh->EventCode, "ev001_long");
}

TEST_F(TalkRunner, StartSettingsHandOverHooksAndTalkerScenes) {
    // The runner starts with one hook and no scene names. With AddCallTalkInterrupt the copied
    // hook follows the runner's own instead of replacing it, and talker 1 can come in because the
    // scene cast was handed over.
    start(format(R"(
- {{name: talk, CallTalkEvent: {{EventCode: short, Interrupt: [{}]}}}}
- {{name: added, Mark: {{}}}}
- name: setting
  SceneStartSetting:
    SettingParams:
      - SettingType: CopyPaste_CallTalkEvent_Interrput
        Target: talk
        AddCallTalkInterrupt: true
        SourceObj: {{CallTalkEventInterrupt: {{InterrputParam: [{{EventBase: added}}]}}}}
      - SettingType: CopyPaste_CallTalkEvent_LoadAsyncSceneNames
        Target: talk
        SourceObj: {{CallTalkEventLoadAsyncSceneNames: {{LoadAsyncSceneNames: [cast]}}}}
{})",
                 hook("Inter01_PrevTalkEvent", -1, "own"), talkStore(talks)));
    component<SceneStartSetting>("setting")->exeSetting();
    beginCommands("talk");
    waitForPage("Sure?");
    EXPECT_THAT(takeMarks(), ElementsAre("own", "added"));
    EXPECT_EQ(onStage().front(), 1);
}

} // namespace
} // namespace casebook::test
