/*
 * Plays event commands written as scene text and checks what they leave behind. The tests of the
 * stage join single directions into one EventTalkerOperate, play it to its end and read the places
 * back: onStage() lists talker numbers in the order RightFront, RightBack, LeftFront, LeftBack,
 * with -1 for an empty place. The other tests mostly add whole objects, and the one for a
 * production steps the clock by hand, so its checks depend on the seconds waited so far.
 */
#include "dialogue/talk/balloon/balloon.h"
#include "frame/events/flags/flag_conditions.h"
#include "frame/overlays/mask.h"
#include "frame/overlays/render_bg.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/talk_fixture.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class TalkCommands : public TalkFixture {
protected:
    void SetUp() override {
        writeScene("m001_save_data_GBR", "- SaveMysteryDataSetter: {CardDatas: [card001_evi_001]}");
        raiseCurtain();
    }

    // Ends in a comma, so results can be joined with + and set between the brackets of Operations,
    // where a comma after the last entry does no harm.
    static std::string direction(std::string_view command, int talker, std::string_view pose, std::string_view pos) {
        return format("{{Command: {}, TalkerParam: {{talker: {}, pose: {}, pos: {}}}}},", command, talker, pose, pos);
    }

    /// Gives the seconds that they took.
    double direct(const std::string& directions) {
        const double startTime = frameClock().realTime();
        playNew(format("EventTalkerOperate: {{Operations: [{}]}}", directions));
        return frameClock().realTime() - startTime;
    }
};

TEST_F(TalkCommands, DirectionsMoveTalkersInOrder) {
    // The two slides overlap: talker 2 comes in together with talker 1. Two slides in a row would
    // take far longer than the 0.75 to 1.05 seconds allowed here.
    const double oneSlide = direct(direction("SyncSetPositioningMove", 2, "Normal", "LeftFront") +
                                   direction("Move", 1, "Normal", "RightFront"));
    EXPECT_NEAR(oneSlide, 0.9, 0.15);
    EXPECT_THAT(onStage(), ElementsAre(1, -1, 2, -1));

    direct(direction("ChangePose", 1, "Distress", "RightFront") + direction("Remove", 2, "Normal", "LeftFront"));
    EXPECT_EQ(stage->getTalkPose(1), ePose::Distress);
    EXPECT_THAT(onStage(), ElementsAre(1, -1, -1, -1));

    EXPECT_LT(direct(direction("RemoveNoWaitAnim", 1, "Normal", "RightFront") +
                     direction("MoveNoWaitAnim", 3, "Normal", "LeftFront")),
              0.2);
    // The NoWaitAnim commands return while the talkers still move, so the places settle only
    // during this second.
    player.wait(1);
    EXPECT_THAT(onStage(), ElementsAre(-1, -1, 3, -1));
}

TEST_F(TalkCommands, ImpossibleDirectionsAreLoggedAndSkipped) {
    // Talker 1 has no Anger pose and nobody stands at LeftBack. Both directions end in a warning,
    // and the third must still bring talker 2 in.
    direct(direction("Move", 1, "Anger", "RightFront") + direction("Remove", 1, "Normal", "LeftBack") +
           direction("Move", 2, "Normal", "LeftFront"));
    EXPECT_THAT(takeReports(Severity::Warning),
                IsSupersetOf({"Not Setup Talker 1 Anger", "Not Remove Position LeftBack"}));
    EXPECT_THAT(onStage(), ElementsAre(-1, -1, 2, -1));
}

TEST_F(TalkCommands, TalkersStepAsideOnceAndBack) {
    direct(direction("Move", 1, "Normal", "RightFront") + direction("Move", 2, "Normal", "LeftFront"));
    // Each step starts from the places the last one left. At first nobody has stepped aside, so
    // going back changes nothing, and talker 3 is not on the stage. Naming talker 2 sends that one
    // from -250 to -400. Without fields both are asked to step aside, yet talker 2 stays at -400
    // instead of going on to -550.
    const struct {
        const char* fields;
        float right, left;
    } steps[] = {{"Escape: false", 250, -250},
                 {"Talker: 3", 250, -250},
                 {"Talker: 2", 250, -400},
                 {"", 400, -400},
                 {"Escape: false", 250, -250}};
    for (const auto& [fields, right, left] : steps) {
        playNew(format("EventEscapeTalker: {{{}}}", fields));
        EXPECT_FLOAT_EQ(placeOf(1).x, right) << fields;
        EXPECT_FLOAT_EQ(placeOf(2).x, left) << fields;
    }
}

TEST_F(TalkCommands, OnlyTheFirstTalkWhoseRuleHoldsIsPlayed) {
    // In the first round the rules of the second and third entries both hold, and the second wins
    // by its place in the list. Its end sets flag 2, so in the next round "not 2" fails for both
    // and nothing is played; flags 1 and 3 stay off.
    add(R"(
- name: choose
  OperateTalkEvent:
    TalkEvents:
      - {GetCardNames: [card001_evi_001], EndApplyFlags: [1], TalkEvent: {CallTalkEvent: {EventCode: wrong}}}
      - {StartCheckFlags: [not 2], EndApplyFlags: [2], TalkEvent: {CallTalkEvent: {EventCode: right}}}
      - {StartCheckFlags: [not 2], EndApplyFlags: [3], TalkEvent: {CallTalkEvent: {EventCode: wrong}}})" +
        talkStore("{eventCode: ev001_right, EventParam: [{messageID: 1}]},"
                  "{eventCode: ev001_wrong, EventParam: [{messageID: 40}]}"));
    beginCommands("choose");
    waitForPage("Sure?");
    // EndApplyFlags waits for the end of the talk, so an open page still finds flag 2 off.
    EXPECT_FALSE(FlagParam::isOn(2));
    sendPage("Sure?");
    waitUntilIdle();
    playCommands("choose");
    EXPECT_THAT((std::array{FlagParam::isOn(1), FlagParam::isOn(2), FlagParam::isOn(3)}),
                ElementsAre(false, true, false));
}

TEST_F(TalkCommands, TheBalloonOpensAtAPlaceAndCloses) {
    playNew("TalkWindowOperator: {ShowWindow: true, TalkPos: LeftFront}");
    EXPECT_FLOAT_EQ(stage->getCurrentWindowRect(20).x, -240);
    playNew("TalkWindowOperator: {}");
    EXPECT_EQ(stage->balloon->getNowType(), eMessageWindowType::Invalid);
}

TEST_F(TalkCommands, TheHeartFaceCommandEndsAfterTheChange) {
    direct(direction("Move", 4, "Normal", "RightFront"));
    const auto heartState = [] { return static_cast<int>(currentMystery()->HeartState); };
    const int before = heartState();
    playNew("EventHeartFaceOperator: {addFigureState: 1}");
    EXPECT_EQ(heartState(), before + 1);
    // The command has returned, so the change it started has to be over.
    EXPECT_FALSE(stage->isBreakingGargoyle());
}

TEST_F(TalkCommands, AProductionPlaysItsStepsInTimeAndPutsThemAway) {
    // The sounds come one after the other, at about 0.6 and 1.2 seconds. bare has no animation, so
    // its IsWait holds nothing up. clip waits 1 second before it appears and then slides for 1
    // more, which brings last in at about 2 seconds; long has no IsWait, and its 3 seconds do not
    // delay that.
    add(R"(
- name: production
  EventTalkProduction:
    MaskOffTime: 0.5
    SEDatas: [{SE: SE_003_Dicede, PlayTime: 0.6}, {SE: SE_004_Return, PlayTime: 0.6}]
    Datas:
      - EventData: {TargetObj: long}
      - AnimeData: {TargetObj: bare, AnimeName: none, IsWait: true}
      - AnimeData: {TargetObj: clip, AnimeName: slide, WaitPlayTime: 1, IsWait: true}
      - EventData: {TargetObj: {MainStartCache: {FindObjectName: last}}, UseCache: true}
- {name: long, active: false, Mark: {Seconds: 3}}
- {name: bare}
- {name: clip, active: false, ClipPlayer: {Clips: {slide: {x: {0: 0, 1: 100}}}}}
- {name: last, Mark: {}}
)");
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("Animation NULL!!! : bare")));
    const auto maskDepth = [] { return Mask::Instance()->object().depth(); };
    beginCommands("production");

    player.wait(0.3);
    EXPECT_THAT(takeMarks(), ElementsAre("long"));
    EXPECT_EQ(maskDepth(), -209);
    player.wait(0.6);
    EXPECT_EQ(maskDepth(), -157);
    EXPECT_FALSE(object("clip")->isActive());
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    player.wait(0.9);
    EXPECT_TRUE(object("clip")->isActive());
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));
    player.wait(0.9);
    EXPECT_THAT(takeMarks(), ElementsAre("last"));
    EXPECT_FALSE(isIdle());

    waitUntilIdle();
    for (const char* name : {"long", "clip", "last"}) {
        EXPECT_FALSE(object(name)->isActive()) << name;
    }
    EXPECT_TRUE(RenderBG::Instance()->isShow());
}

TEST_F(TalkCommands, AProductionThatIsCutShortPutsTheMaskBack) {
    // Ten seconds reach far beyond this test, so only the destruction of the object can bring the
    // mask back from -209 to -157.
    add("- {name: production, EventTalkProduction: {MaskOffTime: 10, IsRenderBG: false}}");
    playCommands("production");
    EXPECT_EQ(Mask::Instance()->object().depth(), -209);
    object("production")->destroy();
    player.waitFrames();
    EXPECT_EQ(Mask::Instance()->object().depth(), -157);
}

} // namespace
} // namespace casebook::test
