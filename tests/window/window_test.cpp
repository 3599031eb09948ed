#include "platform/store/store.h"
#include "save/words/save_data_strings.h"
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
        writeResidentScene();
    }

    void writeResidentScene() const {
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
    // Long enough for a busy machine to draw some of it.
    writeSampleMovie(folder.path() / "content/movies/whole.mp4", 6);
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

/// A game whose first slot is in play. Its play time reaches the store only when the game goes to the background.
class InASlot : public InAWindow {
protected:
    InASlot() {
        // The opener is missing, and the complaint about it tells that the slot has begun.
        writeSceneWith(
            "- GameInitializeScene: {AutoEvents: [EventCreateSaveSlot: {}, EventOpenURL: {URL: 'http://begun'}]}");
        writeResidentScene();
    }

    Process launchSilent() const { return launch({display.variable(), "PATH=" + root()}); }

    static bool says(const Process& game, const std::string& words) {
        return eventually([&] { return testing::Value(game.output(), HasSubstr(words)); });
    }

    bool playsForASecond(const Process& game) const {
        const bool hasBegun = says(game, "http://begun") && shows(red);
        std::this_thread::sleep_for(1100ms);
        return hasBegun;
    }

    /// And removes the store, for the next launch.
    int takeSavedSeconds() const {
        const auto saveFolder = folder.path() / "casebook";
        int seconds = 0;
        {
            const platform::Store store(saveFolder, [](const std::string& problem) { ADD_FAILURE() << problem; });
            seconds = 60 * store.getInt(SaveDataStrings::getPlayTimeMinuteString(0)) +
                      store.getInt(SaveDataStrings::getPlayTimeSecondString(0));
        }
        remove_all(saveFolder);
        return seconds;
    }

    /// Room for the game's messages, but not for a page of the store.
    static constexpr std::size_t hardlyAnyRoom = 4000;
};

TEST_F(InASlot, ClosingTheWindowAndSigtermSaveAsTheBackgroundDoes) {
    const std::tuple<std::string, std::function<void(Process&)>, bool> endings[] = {
        {"closed", [&](Process&) { display.closeWindow(); }, true},
        {"terminated", [](Process& game) { game.signal(SIGTERM); }, true},
        {"killed", [](Process& game) { game.signal(SIGKILL); }, false},
    };
    for (const auto& [name, end, isOrderly] : endings) {
        SCOPED_TRACE(name);
        Process game = launchSilent();
        ASSERT_TRUE(playsForASecond(game)) << game.output();
        end(game);
        ASSERT_EQ(game.exitStatus(), isOrderly ? 0 : -SIGKILL) << game.output();
        EXPECT_EQ(takeSavedSeconds() > 0, isOrderly);
    }
}

TEST_F(InASlot, AFailedWriteIsRetriedWhileTheGameGoesOn) {
    Process game = launchSilent();
    ASSERT_TRUE(playsForASecond(game)) << game.output();
    game.limitFileSize(hardlyAnyRoom);
    display.tellWindow({"windowunmap"});
    ASSERT_TRUE(says(game, "cannot write the save data")) << game.output();

    display.tellWindow({"windowmap"});
    ASSERT_TRUE(shows(red));
    display.click(680, 220);
    ASSERT_TRUE(shows(green));

    // A frame hands its writes over before it is drawn, and they are on the disk soon after.
    game.limitFileSize(std::nullopt);
    display.click(680, 220);
    ASSERT_TRUE(shows(red));
    std::this_thread::sleep_for(500ms);
    game.signal(SIGKILL);
    ASSERT_EQ(game.exitStatus(), -SIGKILL) << game.output();
    EXPECT_GT(takeSavedSeconds(), 0);
}

TEST_F(InASlot, AnEndThatCannotSaveIsAFailure) {
    Process game = launchSilent();
    ASSERT_TRUE(playsForASecond(game)) << game.output();
    game.limitFileSize(hardlyAnyRoom);
    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.output(), testing::EndsWith("the save data could not be written\n"));
}

} // namespace
} // namespace casebook::test
