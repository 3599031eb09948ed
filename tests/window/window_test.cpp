#include "support/pixel_matchers.h"
#include "support/sample_movie.h"
#include "window/program_test.h"
#include "window/virtual_display.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>

namespace casebook::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class InAWindow : public ProgramTest {
protected:
    /// A red switch right of and above the middle, which turns green and back at each tap.
    void writeSceneWith(std::string_view more = "") const {
        writeFirstScene(platform::format(R"(
- {{position: [0, 0, -300], Camera: {{Orthographic: true}}}}
- position: [200, 100]
  Sprite: {{Size: 100}}
  Toggle: {{States: [{{Name: a, Tint: "#ff0000"}}, {{Name: b, Tint: "#00ff00"}}]}}
{})",
                                         more));
    }

    /// A game that plays these commands one after the other, and quits.
    void writeGameThatPlays(std::string_view commands) const {
        writeFirstScene(
            platform::format("- GameInitializeScene: {{AutoEvents: [{}, EventQuitApplication: {{}}]}}", commands));
        folder.write("content/scenes/static_resources_GBR.yaml", R"(
- Global: {}
- EventPlayer: {}
- {BlockAllIcon: {}, BoxCollider: {}}
- CommonSndPlayer: {}
- {Fade: {}, Sprite: {}}
- SaveDataMediator: {}
- SaveIcon: {})");
    }

    /// The mix is recorded, and other programs are looked for in the test's folder.
    Process launchHere() const {
        return launch(
            {display.variable(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + root() + "/mix", "PATH=" + root()});
    }

    bool shows(platform::Pixel color, int x = 680, int y = 220) const {
        return eventually([&] { return testing::Value(display.at(x, y), IsAbout(color)); });
    }

    /// How many periods of a tone the left channel of the recorded mix holds.
    int periodsHeard() const {
        const std::string bytes = bytesOf(folder.path() / "mix");
        constexpr int loud = 1000;
        int periods = 0;
        bool isHigh = false;
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            if (std::abs(sample) > loud) {
                periods += !std::exchange(isHigh, sample > 0) && isHigh;
            }
        }
        return periods;
    }

    static void expectACleanEnd(Process& game) {
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitStatus(), 0) << game.output();
    }

    VirtualDisplay display;
};

TEST_F(InAWindow, AClickWorksAButtonAlsoAfterAResize) {
    writeSceneWith();
    Process game = launchHere();
    ASSERT_TRUE(shows(red)) << game.output();
    display.click(680, 220);
    ASSERT_TRUE(shows(green));

    // Half the size, between bars of 160 pixels.
    display.tellWindow({"windowsize", "480", "640"});
    ASSERT_TRUE(shows(green, 340, 270));
    display.click(340, 270);
    EXPECT_TRUE(shows(red, 340, 270));
    expectACleanEnd(game);
}

TEST_F(InAWindow, APlayedSoundIsInTheMix) {
    runTool({"ffmpeg", "-nostdin", "-f", "lavfi", "-i", "sine=440:d=0.5", root() + "/content/tone.wav"});
    writeSceneWith("- AudioSource: {Clip: tone.wav, Loop: true, PlayOnActivation: true}");
    Process game = launchHere();
    EXPECT_TRUE(eventually([&] { return periodsHeard() > 440; })) << game.output();
    expectACleanEnd(game);
}

TEST_F(InAWindow, AMovieHoldsTheGameUntilItEndsAndABrokenOneIsSkipped) {
    folder.write("content/movies/broken.mp4", "no movie");
    writeSampleMovie(folder.path() / "content/movies/whole.mp4");
    writeGameThatPlays("EventPlayMovie: {iPhoneFile: broken.mp4}, EventPlayMovie: {iPhoneFile: whole.mp4}");
    Process game = launchHere();
    ASSERT_TRUE(shows(green, 480, 500)) << game.output();
    EXPECT_TRUE(shows(blue, 480, 100));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_THAT(game.output(), HasSubstr("movies/broken.mp4: the movie is skipped"));
    EXPECT_GT(periodsHeard(), 220);
}

TEST_F(InAWindow, AnAddressReachesTheBrowserAsOneUnchangedArgument) {
    const std::string url = "https://example.org/?a=1&b=$(id); `id`";
    folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\"");
    permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
    writeGameThatPlays("EventOpenURL: {URL: '" + url + "'}");
    Process game = launchHere();
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_TRUE(eventually([&] { return testing::Value(game.output(), HasSubstr("[" + url + "]")); })) << game.output();
}

TEST_F(InAWindow, RestsWhileMinimisedAndThenGoesOn) {
    writeSceneWith();
    Process game = launchHere();
    ASSERT_TRUE(shows(red)) << game.output();

    display.tellWindow({"windowunmap"});
    EXPECT_TRUE(eventually([&] {
        const double before = game.busySeconds();
        std::this_thread::sleep_for(500ms);
        return game.busySeconds() - before < 0.02;
    }));

    display.tellWindow({"windowmap"});
    ASSERT_TRUE(shows(red));
    display.click(680, 220);
    EXPECT_TRUE(shows(green));
    expectACleanEnd(game);
}

} // namespace
} // namespace casebook::test
