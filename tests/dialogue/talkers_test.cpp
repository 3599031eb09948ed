/*
 * Drives talkers on a small stage without any talk and checks their frames, entrances, effects and
 * clean-up. The slow calls of the stage give routines: finish() runs one to its end and returns
 * the seconds it took, while run() only sets it going, so that a test can step in halfway. Effects
 * are shared objects that live under "Effects", move to the pose that plays them and have to
 * return before that pose goes. Poses and places are read back from the objects, so many checks
 * first let frames pass.
 */
#include "debug/debug_menu_factory.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/talkers/pose.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"
#include "support/small_stage.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using enum eTalkPosition;
using platform::Severity;
using testing::ElementsAre;
using testing::IsEmpty;

// star shows the object Ef_star, and shock raises the talker for a moment.
constexpr auto star = eEffectPackType::PackType_Element00;
constexpr auto shock = eEffectPackType::PackType_Element01;
constexpr auto noPack = eEffectPackType::Invalid;

// The names of the objects tell the poses apart: pose01 is Normal, pose02 Delight, pose03 Distress
// and pose04 Anger, ending in _r or _l for the side of the stage.
class Talkers : public SmallStage {
protected:
    void SetUp() override { raiseCurtain(); }

    Handle<Pose> poseAt(Position pos) const { return stage->talkerAt(pos)->getPoseDir().at(stage->directionAt(pos)); }

    // Exactly one frame may show at a time. Its number is the last character of its name, so it
    // has a single digit: mouth_00 gives 0.
    static int shownFrame(const PartFrames& frames) {
        EXPECT_EQ(std::ranges::count_if(frames, [](const auto& frame) { return frame->isActive(); }), 1);
        return std::ranges::find_if(frames, [](const auto& frame) { return frame->isActive(); })[0]->name().back() -
               '0';
    }

    /// The numbers of the frames that show in that time, without repeats.
    std::string watch(const PartFrames& frames, double seconds) {
        std::string seen;
        for (double time = 0; time < seconds; time += frameTime) {
            // A digit is added only when it differs from the last one: 0, 0, 1, 1, 0 becomes
            // "010". Looking before waiting also catches the frame that shows at the start.
            if (const auto frame = static_cast<char>('0' + shownFrame(frames)); !seen.ends_with(frame)) {
                seen += frame;
            }
            player.waitFrames();
        }
        return seen;
    }
};

TEST_F(Talkers, TheMouthRunsThereAndBackAndHoldsWhileSuspended) {
    enter(1, RightFront);
    const PartFrames mouth = poseAt(RightFront)->getMouthObj();
    stage->startAnimationMouth(1, RightFront, 0);
    EXPECT_EQ(watch(mouth, 0.3), "0");
    // One round is 01210, and the second begins with the 0 that ends the first.
    stage->startAnimationMouth(1, RightFront, 2);
    EXPECT_EQ(watch(mouth, 1), "012101210");

    stage->startAnimationMouth(1, RightFront, VOICE_INFINITY);
    player.waitUntil("the mouth is open", [&] { return shownFrame(mouth) == 2; });
    // Suspended while open, the mouth holds frame 2 and later runs on from there instead of
    // starting over.
    stage->setSuspend(true);
    EXPECT_EQ(watch(mouth, 0.5), "2");
    stage->setSuspend(false);
    EXPECT_THAT(watch(mouth, 1), testing::StartsWith("2101210121012"));
    stage->stopAnimationMouth(1, RightFront);
    player.waitFrames();
    EXPECT_EQ(watch(mouth, 0.3), "0");
}

TEST_F(Talkers, BothEyesBlinkTogetherThroughRandomPausesAndRepeats) {
    AnimParam& blink = TalkSetting::Instance()->talker.EyeParam;
    blink.RepeatBlinkPercent = {1};
    enter(1, RightFront);
    const auto pose = poseAt(RightFront);
    EXPECT_EQ(watch(pose->getRightEyeObj(), 1), "01010");

    // The number of blinks is random now, so the eyes are compared frame by frame. The shut frame
    // is number 1, which makes the sum a count of shut frames; more than 10 rules out eyes that
    // agree only because they never move.
    blink.RepeatBlinkPercent = {0.5f, 0.5f};
    int framesShut = 0;
    for (int frame = 0; frame < 600; ++frame) {
        player.waitFrames();
        ASSERT_EQ(shownFrame(pose->getLeftEyeObj()), shownFrame(pose->getRightEyeObj()));
        framesShut += shownFrame(pose->getLeftEyeObj());
    }
    EXPECT_GT(framesShut, 10);
}

TEST_F(Talkers, TimingsThatDoNotMatchTheFramesStayInRange) {
    // No timing or a single one leaves the eye on frame 0. Five are more than the blink uses, and
    // the surplus changes nothing.
    const std::pair<size_t, const char*> cases[] = {{0, "0"}, {1, "0"}, {5, "010"}};
    for (const auto& [timings, expected] : cases) {
        TalkSetting::Instance()->talker.EyeParam.ShowTime.assign(timings, 0.05f);
        enter(1, RightFront);
        EXPECT_EQ(watch(poseAt(RightFront)->getRightEyeObj(), 0.8), expected) << timings;
        finish(stage->slideOutAll(true));
    }

    add("- {name: Talker009, Talker: {}, children: [{name: move_locator, children: [{name: pose01_r, Pose: {}, "
        "children: [{name: mouth_00}, {name: Reye_00}]}]}]}");
    enter(9, RightFront);
    stage->startAnimationMouth(9, RightFront, 3);
    EXPECT_EQ(watch(poseAt(RightFront)->getMouthObj(), 0.5), "0");
}

TEST_F(Talkers, FramesGrowWithTheLayoutOfTheScreen) {
    // Each border lies between two neighbouring widths. The offsets are added to 1, so 0.25 gives
    // 1.25 and 0.5 gives 1.5.
    const std::pair<int, float> cases[] = {{986, 1}, {987, 1.25f}, {1626, 1.25f}, {1627, 1.5f}};
    for (const auto& [width, scale] : cases) {
        player.resizeWindow({width, 640});
        add(format(
            "- {{name: pose_{}, Pose: {{PlatForm_1334_750_ScaleOffset: 0.25, PlatForm_1920_1080_ScaleOffset: 0.5}}, "
            "children: [{{name: mouth_00}}]}}",
            width));
        EXPECT_EQ(object(format("pose_{}", width))->child("mouth_00")->localScale(), Vec3(scale, scale, 1)) << width;
    }
}

TEST_F(Talkers, KeyASetsAShownPoseUpAgainInADebugBuildAlone) {
    enter(1, RightFront);
    const auto pose = poseAt(RightFront);
    const auto effect = object("Ef_star");
    stage->updateEffect(1, ePose::Normal, RightFront, star);
    player.pressKey(platform::Key::A);
    EXPECT_THAT(shownPoses(1), IsEmpty());
    EXPECT_EQ(pose->getMouthObj().size(), 3) << "the frames that were hidden count too";
    ASSERT_TRUE(effect) << "a playing effect is no anchor";
    EXPECT_EQ(effect->parent()->name(), "Effects");

    enter(2, LeftFront);
    // Without the factory the game no longer counts as a debug build, and the key leaves the shown
    // pose alone.
    findComponent<DebugMenuFactory>()->destroy();
    player.waitFrames();
    player.pressKey(platform::Key::A);
    EXPECT_THAT(shownPoses(2), ElementsAre("pose01_l"));
}

TEST_F(Talkers, ASecondPackAddsItsNewPosesAndPlacesAndGoes) {
    constexpr auto pack = R"(
- name: Talker012{}
  Talker: {{PositionSetting: {{PosSettings: {}}}}}
  children: [{{name: move_locator, position: [9, 9], children: {}}}]
)";
    add(format(pack, "", "[{Positioning: RightFront, ShowPosition: [1, 1]}]",
               "[{name: pose01_r, Pose: {isResident: true}}]"));
    // What the first pack brought stays: RightFront keeps (1, 1), not (2, 2), and pose01, which
    // counts as right-hand without a suffix, is refused as a duplicate. LeftBack and pose04_l are
    // new and pass to Talker012 before this object goes.
    add(format(pack, "_more",
               "[{Positioning: RightFront, ShowPosition: [2, 2]}, {Positioning: LeftBack, ShowPosition: [3, 3]}]",
               "[{name: pose01, Pose: {}}, {use: pose, with: {name: pose04_l}, position: [5, 5]}]"));

    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("Already Add Pose Talker012 Normal_R"));
    EXPECT_FALSE(exists("Talker012_more") || exists("pose01"));
    EXPECT_TRUE(stage->isSetupTalkerFinish() && stage->isSetupPoseFinish());
    EXPECT_EQ(stage->findTalker(12)->getTalkerPosition(RightFront), Vec2(1, 1));
    enter(12, LeftBack, ePose::Anger);
    // The place comes from PosSettings; neither the locator's (9, 9) nor the pose's own (5, 5)
    // counts.
    EXPECT_EQ(poseAt(LeftBack)->getPosition(), Vec3(3, 3, -10));
    EXPECT_EQ(poseAt(LeftBack)->getMouthObj().size(), 3);
}

TEST_F(Talkers, AStateChangeCleansUpAllButResidentPosesOnceThatIsReserved) {
    add("- {name: Talker007, Talker: {}, children: [{name: pose01_r, Pose: {isResident: true}}, {name: pose02_r, Pose: "
        "{}}]}");
    stage->addSetupTalkerScene("cast");
    playNew("MainStateChange: {NextState: main_question, DeleteThis: false}");
    EXPECT_TRUE(stage->findTalker(1) && stage->isLoadedTalkerScene("cast"));

    enter(1, RightFront);
    // The change of state before this left the talkers and the scene alone; only with a refresh
    // reserved does the next one clean up.
    stage->reserveRefresh();
    playNew("MainStateChange: {NextState: main_spot, DeleteThis: false}");
    EXPECT_FALSE(exists("Talker001") || stage->isExistTalker(RightFront) || stage->isLoadedTalkerScene("cast"));
    EXPECT_TRUE(stage->isContainsTalker(7, ePose::Normal, RightBack));
    EXPECT_FALSE(stage->isContainsTalker(7, ePose::Delight, RightBack));
}

TEST_F(Talkers, LeavingTheCaseEmptiesTheStageButKeepsTheEffectThatAPoseBorrowed) {
    enter(1, RightFront);
    stage->updateEffect(1, ePose::Normal, RightFront, star);
    stage->addSetupTalkerScene("cast");
    stage->heartType = eHeartType::Beat02;
    changeScene(eSceneSetter::MainTop);
    EXPECT_FALSE(stage->isExistTalker(RightFront) || stage->isLoadedTalkerScene("cast"));
    EXPECT_EQ(stage->heartType, eHeartType::Beat01);
    // Children go with their parent, so the effect can outlive the pose only by returning to
    // "Effects" beforehand.
    ASSERT_TRUE(exists("Ef_star"));
    EXPECT_EQ(object("Ef_star")->parent()->name(), "Effects");
    EXPECT_FALSE(object("Ef_star")->isActive());
}

TEST_F(Talkers, TheCleanUpGivesTheHeartFaceBackToATalkerThatStays) {
    add(R"(
- name: Talker007
  Talker: {}
  children:
    - {name: pose01_r, Pose: {isResident: true}}
    - {name: pose02_r, Pose: {}}
    - {name: heart_carrier, children: [{TalkHeartFace: {HeartStateObjects: [[{name: whole7}]], Heart: heart7, HeartbeatInterval: [1]}, children: [{name: heart7}]}]}
)");
    const auto talker = stage->findTalker(7);
    // The face now hangs on pose02_r, which is not resident. The clean-up has to move it back to
    // the talker before destroying that pose, or the face would go too.
    talker->setHeartFaceParent(ePoseDirection::Delight_R);
    ASSERT_EQ(object("heart_carrier")->parent()->name(), "pose02_r");
    stage->reserveRefresh();
    playNew("MainStateChange: {NextState: main_spot, DeleteThis: false}");
    ASSERT_FALSE(exists("pose02_r"));
    ASSERT_TRUE(talker->getHeartFace());
    EXPECT_EQ(object("heart_carrier")->parent()->name(), "Talker007");
}

TEST_F(Talkers, TheReservedComeInTogetherWithTheNextToEnter) {
    PositioningParam positioning;
    positioning.setParam(LeftBack, 2, ePose::Distress);
    positioning.setParam(LeftFront, 3, ePose::Normal);
    positioning.setParam(RightBack, 77, ePose::Normal);
    positioning.applyPositioning();

    // Those reserved come in during this one slide, which still takes only 0.8 seconds. No talker
    // has the number 77, so RightBack stays empty.
    EXPECT_NEAR(finish(stage->setTalkerToAction(1, ePose::Normal, RightFront, star, false)), 0.8, 0.06);
    EXPECT_EQ(placeOf(1), Vec3(250, -70, -20));
    EXPECT_EQ(placeOf(2), Vec3(-100, -70, -10));
    EXPECT_THAT(shownPoses(2), ElementsAre("pose03_l"));
    EXPECT_FALSE(stage->isExistTalker(RightBack) || findObject("Ef_star") || findObject("face"));

    finish(stage->slideOutAll(false));
    // The reservation is used up by now: talker 3 stays hidden at -640, off the stage.
    finish(stage->applyReserve(false));
    EXPECT_EQ(stage->getTalkPos(3), Invalid);
    EXPECT_THAT(shownPoses(3), IsEmpty());
    EXPECT_EQ(placeOf(3).x, -640);
}

TEST_F(Talkers, NoEntranceLeavesAPoseBehind) {
    enter(1, RightFront);
    // Right after the start talker 1 is still at 250, and has to leave the right side before
    // coming in on the left; a talker never ends up with a pose showing on both.
    run(stage->setTalkerToAction(1, ePose::Distress, LeftFront, noPack, false));
    EXPECT_EQ(placeOf(1).x, 250);
    player.wait(1);
    EXPECT_FALSE(stage->isExistTalker(RightFront));
    EXPECT_THAT(shownPoses(1), ElementsAre("pose03_l"));

    finish(stage->slideIn(1, ePose::Normal, LeftFront, true));
    EXPECT_TRUE(stage->isExistTalker(LeftFront, 1, ePose::Normal));

    stage->playTalkerAnimation(LeftFront, eTalkerAnimation::Shocked);
    // Talker 2 takes the place in the middle of talker 1's animation, and talker 1 must still end
    // up hidden and off the stage.
    enter(2, LeftFront);
    EXPECT_THAT(shownPoses(1), IsEmpty());
    EXPECT_EQ(placeOf(1).x, -640);
}

TEST_F(Talkers, OneInMotionKeepsPoseAndPlaceUntilAllLeave) {
    run(stage->slideIn(1, ePose::Normal, RightFront, false));
    // While the slide runs, a change of pose and a single slide out both end without effect.
    // slideOutAll takes the talker away even in motion.
    finish(stage->changePose(ePose::Distress, RightFront, noPack));
    finish(stage->slideOut(RightFront, true));
    EXPECT_TRUE(stage->isExistTalker(RightFront, 1, ePose::Normal));

    EXPECT_NEAR(finish(stage->slideOutAll(true)), 0.8, 0.06);
    EXPECT_THAT(shownPoses(1), IsEmpty());
}

TEST_F(Talkers, APoseThatIsNoChangeOrMissingStillPlaysItsPack) {
    enter(1, RightFront);
    // The first pose is already shown, the second is none, and talker 1 has no Anger. The effect
    // plays each time, 80 above the talker's height of -70, which gives 10.
    for (const ePose pose : {ePose::Normal, ePose::Invalid, ePose::Anger}) {
        finish(stage->changePose(pose, RightFront, star));
        EXPECT_EQ(object("Ef_star")->position(), Vec3(250, 10, -20)) << platform::nameOf(pose);
        EXPECT_NEAR(finish(stage->waitUpdateEffect(1, RightFront, star)), 0.3, 0.05);
        EXPECT_THAT(shownPoses(1), ElementsAre("pose01_r"));
    }
}

TEST_F(Talkers, AnEffectGoesHomeUnfadedWhoeverBorrowedIt) {
    enter(1, RightFront);
    enter(2, RightBack);
    stage->updateEffect(1, ePose::Normal, RightFront, star);
    // There is one Ef_star, so this takes it away from talker 1. The pose that now holds it is
    // then replaced, and the effect has to come home with an alpha of 1, or the next to borrow it
    // would show it faded.
    stage->updateEffect(2, ePose::Normal, RightBack, star);
    finish(stage->changePose(ePose::Distress, RightBack, noPack));
    player.wait(0.5);

    EXPECT_THAT(shownPoses(2), ElementsAre("pose03_r"));
    EXPECT_EQ(object("Ef_star")->parent()->name(), "Effects");
    EXPECT_FALSE(object("Ef_star")->isActive());
    EXPECT_EQ(component<platform::Renderer>("Ef_star")->color().a, 1);
}

TEST_F(Talkers, ASecondAnimationReplacesTheFirstWithoutDrift) {
    enter(1, LeftFront);
    stage->updateEffect(1, ePose::Normal, LeftFront, shock);
    player.wait(0.15);
    EXPECT_GT(placeOf(1).y, -55);
    // This starts while the talker is raised. Taking that height as its base would leave the
    // talker above -70 at the end.
    stage->playTalkerAnimation(LeftFront, eTalkerAnimation::Shocked);
    EXPECT_NEAR(finish(stage->waitUpdateEffect(1, LeftFront, shock)), 0.3, 0.05);
    EXPECT_EQ(placeOf(1).y, -70);
}

TEST_F(Talkers, SteppingAsideAndBackEachHappenOnce) {
    enter(1, RightFront);
    // A step can end before the motion does, so the place is read once the talker stands still.
    const auto xAfter = [&](Routine step) {
        finish(std::move(step));
        player.waitUntil("it stands still", [&] { return stage->isEndAnimationFree(RightFront); });
        return placeOf(1).x;
    };
    // Going back without having stepped aside changes nothing, or x would be 100. Stepping aside
    // gives 250 + 150 = 400, a change of pose keeps that, and a second step does not lead on to
    // 550.
    EXPECT_EQ(xAfter(stage->startRecoverPosition(RightFront, -150)), 250);
    EXPECT_EQ(xAfter(stage->startEscapePosition(RightFront, 150)), 400);
    EXPECT_EQ(xAfter(stage->changePose(ePose::Distress, RightFront, noPack)), 400);
    EXPECT_EQ(xAfter(stage->startEscapePosition(RightFront, 150)), 400);
    EXPECT_EQ(xAfter(stage->startRecoverPosition(RightFront, -150)), 250);
}

} // namespace
} // namespace casebook::test
