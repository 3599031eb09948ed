/*
 * Follows the game from its launch to the title, then tries the options that open from there. The
 * launch tests watch the logo, the notice and the title in turn, also after a restart and in other
 * window shapes. The options tests start with the screen already open and judge the sliders by the
 * volume at which sounds are heard.
 */
#include "frame/overlays/fade.h"
#include "play/players/detective.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::FloatNear;
using testing::Gt;
using testing::Optional;

using Launch = GameTest;

TEST_F(Launch, FadesThroughTheLogoAndTheNoticeToATitleWithMusic) {
    // The words can be there while the fade still covers them, so both conditions are needed.
    player.waitUntil("the logo is clear", [this] { return player.reads("Inkwick") && Fade::isClear(); });
    player.wait(0.7);
    player.shot("logo");

    player.waitForText("How to play");
    player.wait(5);
    player.shot("notice");
    // Five seconds change nothing: the notice waits for a tap.
    EXPECT_FALSE(player.sees("start"));
    player.tapScreen();

    player.waitFor("start");
    player.shot("title");
    EXPECT_TRUE(Fade::isClear());
    // The volume is optional, and an empty one fails here just as silence does.
    EXPECT_THAT(player.volumeOf("title"), Optional(Gt(0)));
}

TEST_F(Launch, ShowsTheNoticeUntilItHasBeenReadOnce) {
    player.waitForText("How to play");
    // The notice has been shown but not sent away, so it must come again. Only after reachTitle
    // does a restart lead on to the title.
    player.restart();
    player.waitForText("How to play");
    player.reachTitle();

    player.restart();
    player.waitFor("start");
}

TEST_F(Launch, TheMenusAreWithinReachOnATabletAndOnAWidePhone) {
    // The shapes lie far apart, at about 1.33 and 2.17 to one. The restart lays the screens out
    // from the start in the new size.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2340, 1080)}) {
        player.resizeWindow(size);
        player.restart();
        player.reachTitle();
        player.shot(format("title-{}", size.x));
        player.openOptions();
        player.shot(format("options-{}", size.x));
        player.tap("back");
        player.tap("open_credits");
        player.waitFor("back");
        player.shot(format("credits-{}", size.x));
    }
}

class Options : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachTitle();
        player.openOptions();
        player.takeSounds();
    }

    static auto isAbout(float volume) { return Optional(FloatNear(volume, 0.01f)); }
};

TEST_F(Options, VolumesSetByDragAndByTapAreHeardAndSurviveAPowerCut) {
    player.slide("slider_music", 0.25f);
    EXPECT_THAT(player.volumeOf("title"), isAbout(0.25f));
    player.wait(1);

    // The middle of the track stands for half the volume, hence the 0.5 below. The music keeps its
    // 0.25, as the sliders are independent.
    const Vec2 middleOfTrack = *pixelOf(findObject("slider_sound")->position(), *findObject("slider_sound"));
    player.tapAt(middleOfTrack);
    EXPECT_THAT(player.volumeOf("decide"), isAbout(0.5f));
    EXPECT_THAT(player.volumeOf("title"), isAbout(0.25f));
    player.shot("options");

    player.killAndRestart();
    player.reachTitle();
    EXPECT_THAT(player.volumeOf("title"), isAbout(0.25f));
    // The tap itself makes the sound whose stored volume is checked next.
    player.tap("open_options");
    EXPECT_THAT(player.volumeOf("decide"), isAbout(0.5f));
}

TEST_F(Options, LeadBackToTheTitleAndOpenAgain) {
    player.tap("back");
    EXPECT_THAT(player.takeSounds(), Contains("back"));
    player.openOptions();
    player.slide("slider_music", 1);
    EXPECT_THAT(player.volumeOf("title"), isAbout(1));
}

} // namespace
} // namespace casebook::test
