/*
 * Drives the camera and the markers of a spot by touch and compares the outcome with the camera
 * settings. The fixture reaches the live camera through SpotConfig, so its helpers need a spot to
 * be set up first. The tests cover the tutorial pages, turning and panning with their limits, and
 * the way a marker appears and its point is finished.
 */
#include "play/players/detective.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/markers/line.h"
#include "exploration/markers/marker.h"
#include "exploration/spot_config.h"
#include "platform/graphics/text/sprite_text.h"
#include "ui/windows/end_window.h"

namespace casebook::test {
namespace {

class Workshop : public GameTest {
protected:
    static CameraSetting& controller() { return *SpotConfig::getCameraSetting(); }
    static SceneObject& camera() { return controller().object(); }
    // Measures on the floor plane only: an offset of (3, 10, 4) from the centre counts as 5,
    // whatever the height.
    static float distanceOut() {
        const Vec3 out = camera().position() - controller().CenterPos;
        return length(Vec2(out.x, out.z));
    }
};

TEST_F(Workshop, TeachesTheControlsOnce) {
    player.startCase(0);
    player.readUntil("Forty clocks");
    player.readUntil("the tutorial opens", [&] { return player.reads("With a mouse"); });
    player.readUntilFreeInSpot();
    player.tap("point_tea/point");
    player.waitForText("Drag the slider");
    player.readUntilFreeInSpot();

    // The second visit goes straight from the tap to the marker, with no page to read in between.
    player.restart();
    player.continueCase(0);
    player.tap("point_tea/point");
    player.waitFor("obj001_evi_003/marker_point");
}

TEST_F(Workshop, ATutorialPageTakesNothingButTheTapThatSendsIt) {
    // Needs the page to be the next one to open. Back must not bring up the end window and the
    // menu must not answer, and the page is left open for the caller to read on. The first four
    // letters name the picture, as in tutorial_With.
    const auto expectModal = [this](std::string_view page) {
        player.waitForText(page);
        player.pressKey(platform::Key::Back);
        EXPECT_FALSE(EndWindow::Instance()->isEndWindowOpen()) << page;
        EXPECT_FALSE(player.canTap("menu_tab")) << page;
        player.shot(format("tutorial_{}", page.substr(0, 4)));
    };
    player.startCase(0);
    player.readUntil("Forty clocks");
    player.readUntil("the tutorial opens", [&] { return player.reads("With a mouse"); });
    expectModal("With a mouse");
    player.readUntilFreeInSpot();
    player.tap("point_tea/point");
    expectModal("Drag the slider");
    player.readUntilFreeInSpot();
    // Shows that it was the page that held the menu back, as it answers again afterwards.
    EXPECT_TRUE(player.canTap("menu_tab"));
}

TEST_F(Workshop, TurnsAndPansUpToTheDistanceLimit) {
    player.reachSpot();
    player.shot("spot_overview");
    const float height = camera().position().y;
    const float heading = camera().angles().y;
    const Vec2 button = player.waitFor("point_window/point");

    // A quarter of the way round the middle of the screen, anticlockwise.
    player.dragFrom({680, 120}, {0, 400});
    // Adding 360 before the remainder keeps a turn past zero positive: from 300 to 30 gives 90 and
    // not -270.
    EXPECT_NEAR(std::fmod(camera().angles().y - heading + 360, 360), 90, 0.1);
    EXPECT_GT(distance(player.waitFor("point_window/point"), button), 50);
    player.shot("spot_turned");

    // Into the room first: the turn has left the camera at its distance limit.
    player.pan({0, -96});
    const Vec3 before = camera().position();
    player.pan({96, 0});
    // The camera moves against the finger, so that the room seems to follow it: 96 to the right
    // takes the camera 5 to its left.
    EXPECT_NEAR(dot(camera().position() - before, camera().right()), -5, 0.01);
    for (int swipes = 0; swipes < 3; ++swipes) {
        player.pan({0, 250});
    }
    EXPECT_NEAR(distanceOut(), controller().DistanceMax, 1e-3);
    EXPECT_FLOAT_EQ(camera().position().y, height);

    const Vec3 left = camera().position();
    player.goToPoint("point_tea");
    const Vec3 atPoint = camera().position();
    // Panning belongs to the overview; at a point the same gesture must leave the camera exactly
    // where it is.
    player.pan({100, 100});
    EXPECT_EQ(camera().position(), atPoint);
    player.goToOverview();
    // The overview comes back where it was left, not where it first opened.
    EXPECT_TRUE(platform::isNear(camera().position(), left));
}

TEST_F(Workshop, KeepsTheCameraInsideTheWallsWhereverItIsPannedAndTurned) {
    // The room is 64 wide and 48 deep around the origin, and its walls are 30 high.
    const auto isInside = [] {
        const Vec3 at = camera().position();
        return std::abs(at.x) < 32 && std::abs(at.z) < 24 && at.y < 30;
    };
    player.reachSpot();
    EXPECT_TRUE(isInside());
    for (const Vec2 swipe : {Vec2(0, -250), Vec2(0, 250), Vec2(300, 0), Vec2(-300, 0)}) {
        // Four quarter turns try each swipe along every wall and bring the heading round again for
        // the next swipe. The camera is not put back in between, so later swipes start from
        // wherever earlier ones ended.
        for (int turn = 0; turn < 4; ++turn) {
            for (int swipes = 0; swipes < 4; ++swipes) {
                player.pan(swipe);
            }
            EXPECT_TRUE(isInside()) << camera().position().x << ", " << camera().position().z;
            player.dragFrom({680, 120}, {0, 400});
        }
    }
}

TEST_F(Workshop, TheCabinetShowsItsMarkerWhenZoomedAndIsThenFinished) {
    player.reachSpot();
    EXPECT_FALSE(player.sees("point_bench/point"));
    player.goToPoint("point_cabinet");
    player.zoomTo(0.4f);
    // Gives a marker time to show up, without which its absence would prove little.
    player.wait(0.2);
    EXPECT_FALSE(player.seesMarker("obj001_evi_004"));
    player.zoomTo(0.8f);
    player.waitForText("Forced Cabinet");
    player.goToOverview();
    // Seeing the marker is not enough for the tick; it takes collecting it, as below.
    EXPECT_FALSE(player.sees("point_cabinet/tick"));

    player.goToPoint("point_cabinet");
    player.zoomTo(1);
    // The text object is fetched once, before collecting, so that both checks read the same title
    // as its colour tag changes.
    const auto title = SpotConfig::getMarker("obj001_evi_004")->getLine()->getText();
    EXPECT_THAT(title->text(), testing::StartsWith("[#FFFFFF]"));
    player.collect("obj001_evi_004");
    EXPECT_THAT(title->text(), testing::HasSubstr(SpotConfig::getMarkerMsgColor()));
    player.shot("spot_marker_looked");
    player.goToOverview();
    player.shot("spot_point_finished");
    EXPECT_TRUE(player.sees("point_cabinet/tick"));
    EXPECT_FALSE(player.sees("point_tea/tick"));
    EXPECT_TRUE(player.sees("point_bench/tag"));
}

} // namespace
} // namespace casebook::test
