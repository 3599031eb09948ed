/*
 * Drives the two talk tools of the debug menu: a tour that shows talkers in their poses, one per
 * tap, and an editor that moves the parts of a face. The tour is followed by looking at who stands
 * where on the stage, and its end is known from a line in the log. The tests also check what the
 * tools leave to the game: no talkers at the title, a running case with its own talkers, and a
 * page that is not sent while the editor is open.
 */
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/talkers/talker.h"
#include "platform/scenes/scene_loader.h"
#include "play/players/developer.h"

namespace casebook::test {
namespace {

using platform::Severity;
using TalkParam::eTalkPosition;
using testing::Contains;
using testing::HasSubstr;

class TalkTools : public DebugGameTest {
protected:
    /// A pose as the tour shows it.
    struct Showing {
        int talker;
        eTalkPosition pos;
        TalkParam::ePose pose;
        /// From where a talker stands at that place.
        float aside;
    };

    // The menu is closed so that the taps that follow go to the tour.
    void startTour() {
        player.openPage({"Live", "Talk"});
        player.pressRow("PoseCheck");
        player.closeMenu();
    }

    // Returns the first talker found on stage, which is enough because the tour shows one at a
    // time. With nobody there the player gives up, and no value is returned.
    Showing lookAtNextPose() {
        player.waitForText("Tap for the next pose.");
        const auto stage = TalkResources::Instance();
        for (const auto pos : TalkResources::AllPositions) {
            if (const auto talker = stage->talkerAt(pos)) {
                const float x = talker->getCurrentPosition(stage->directionAt(pos)).x;
                const int id = stage->getTalker(pos);
                return {id, pos, stage->getTalkPose(id), x - talker->getTalkerPosition(pos).x};
            }
        }
        player.giveUp("nobody is on stage");
    }

    /// Where the title has no button.
    void tapForNextPose() { player.tapAt({480, 20}); }

    // Taking the reports removes them, so one ending is seen by one call. A second call would wait
    // for another tour.
    bool hasTourEnded() { return testing::Matches(Contains("The pose tour has ended"))(takeReports(Severity::Info)); }
};

TEST_F(TalkTools, PoseTourShowsEveryPoseAtFourStopsAndLeavesNothingBehind) {
    player.reachTitle();
    startTour();
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("pack_030r")));
    EXPECT_FALSE(player.sees("wordmark"));

    // Listed in the order of the tour, in which talker 5 comes last. The 35 poses at four stops
    // each make 140 taps.
    const std::vector<std::pair<int, std::vector<int>>> posesOfTalkers{
        {1, {0, 1, 2, 3, 6}}, {2, {0, 1, 2, 3}}, {3, {0, 1, 2, 3}},    {4, {0, 1, 2, 3}},
        {6, {0, 1, 2, 3}},    {7, {0, 1, 2, 3}}, {8, {0, 1, 2, 3, 6}}, {5, {0, 1, 2, 3, 6}},
    };
    for (const auto& [talker, poses] : posesOfTalkers) {
        for (int stop = 0; stop < 4; ++stop) {
            // Talkers 1 and 2 use places 2 and 3, the others 0 and 1. Talker 1 thus visits 2, 3,
            // 2, 3, standing at its usual place for the first two stops and moved aside by the
            // escape offset for the last two.
            const auto pos = eTalkPosition((talker <= 2 ? 2 : 0) + stop % 2);
            const float aside = stop < 2 ? 0 : TalkSetting::Instance()->talker.getEscapeOffsetX(pos);
            for (const int pose : poses) {
                ASSERT_THAT(lookAtNextPose(),
                            testing::FieldsAre(talker, pos, TalkParam::ePose(pose), testing::FloatNear(aside, 0.1f)));
                if (stop == 0 && pose == 3 && talker <= 3) {
                    player.shot(format("pose_tour_{}", talker));
                }
                tapForNextPose();
            }
        }
    }
    player.waitUntil("the tour has ended", [this] { return hasTourEnded(); });
    EXPECT_TRUE(findComponents<Talker>().empty());
    EXPECT_FALSE(platform::scenes().isLoaded("pack_010r_vane"));
    EXPECT_FALSE(player.reads("Tap for the next pose."));
}

TEST_F(TalkTools, TwoPoseToursAtOnceLeaveTheCaseItsOwnTalkers) {
    player.reachSpot();
    const auto wren = TalkResources::Instance()->findTalker(1);
    startTour();
    // Lets the first tour get under way, so that the second one starts in the middle of it.
    player.wait(1);
    startTour();
    for (int ended = 0, taps = 0; ended < 2; ++taps) {
        ASSERT_LT(taps, 2000);
        player.wait(0.2);
        tapForNextPose();
        // Adds up the endings from each round of reports, which also counts two that come in the
        // same round.
        ended += int(std::ranges::count(takeReports(Severity::Info), "The pose tour has ended"));
    }
    // The handle was taken before the tours, so this is the case's own talker and not a new one,
    // and it still has its five poses.
    ASSERT_TRUE(wren);
    EXPECT_EQ(wren->getPoseDir().size(), 5u);
}

TEST_F(TalkTools, PartsEditorMovesEyesAndMouthsAndHoldsThePageMeanwhile) {
    player.startCase(0);
    const auto stage = TalkResources::Instance();
    player.readUntil("two talkers are on stage", [&] {
        return std::ranges::count_if(TalkResources::AllPositions,
                                     [&](auto pos) { return stage->isExistTalker(pos); }) >= 2;
    });
    const std::string page = player.waitForPage();
    // The part that the editor is expected to move, fetched beforehand so that its position can be
    // measured after each change.
    const auto mouth = stage->findTalker(1)->getPoseMouthObj(stage->directionAt(stage->getTalkPos(1))).back();

    player.openPage({"Live", "Talk"});
    player.pressRow("PartsOperate");
    player.pressRightOf("AddS");
    player.shot("debug_talk");
    EXPECT_FALSE(player.reads("Scale"));
    player.closeMenu();
    // One press each to the right, down and up in scale. The part goes from 8 to 8.01 and from -10
    // to -10.01.
    player.pressRow(">");
    player.pressRow("↓");
    player.pressRow("Scale\n↑");
    player.waitForText(" X = 1 Y = 1.0101");
    EXPECT_NEAR(mouth->localPosition().x, 8.01f, 1e-4);
    EXPECT_NEAR(mouth->localPosition().y, -10.01f, 1e-4);
    EXPECT_FLOAT_EQ(mouth->localScale().y, 1.0101f);
    player.shot("parts_editor");
    player.tapScreen();
    player.wait(1);
    // The tap while the editor is open must not have sent the page.
    EXPECT_EQ(player.page(), page);

    player.openPage({"Live", "Talk"});
    player.pressRow("RepeatButton");
    player.closeMenu();
    player.resizeWindow({480, 320});
    player.press(player.waitFor(Target::widget("<<")));
    // Held for 100 frames at 0.01 a frame, the button moves the part from 8.01 to about 7. The
    // tolerance of 0.03 leaves room for a few frames more or less.
    player.waitFrames(100);
    player.release();
    EXPECT_NEAR(mouth->localPosition().x, 7, 0.03);
    player.shot("parts_editor_small");

    player.openPage({"Live", "Talk"});
    // A second press on the row closes the editor, after which a tap sends the page again.
    player.pressRow("PartsOperate");
    player.closeMenu();
    EXPECT_EQ(player.readPage(), page);
    EXPECT_NE(player.waitForPage(), page);
}

} // namespace
} // namespace casebook::test
