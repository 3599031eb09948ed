/*
 * Starts the program under conditions that should stop it or make it complain, and checks its exit
 * status and exact kind of output. Status 2 stands for a bad command line, 1 for a start that
 * fails, and 0 for an orderly end. Tests that must get past the display use SDL's offscreen
 * driver; the others leave the environment without one.
 */
#include "platform/store/store.h"
#include "support/files_on_disk.h"
#include "window/program_test.h"

#include <csignal>

namespace casebook::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

const std::string invisibly = "SDL_VIDEODRIVER=offscreen";

// The expression has to match the whole output, so a second line or a missing final newline fails.
auto isOneLineWith(const std::string& text) {
    return AllOf(MatchesRegex("[^\n]*\n"), HasSubstr(text));
}

using StartUp = ProgramTest;

TEST_F(StartUp, ABadCommandLineGetsTheUsage) {
    // The first entry names its type, from which the loop deduces that of the bare braces. The
    // last width exceeds a 32-bit integer and must be refused, not wrapped.
    for (const Words& options : {Words{"--fly"},
                                 {"stray"},
                                 {"--size"},
                                 {"--save-dir", ""},
                                 {"--size", "960"},
                                 {"--size", "960x640x"},
                                 {"--size", "-960x640"},
                                 {"--size", "99999999999x640"}}) {
        Process game = launch({}, options);
        EXPECT_EQ(game.exitStatus(), 2) << options.back();
        EXPECT_THAT(game.output(), HasSubstr("\nUsage:"));
    }
    Process game = launch({}, {"--help"});
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_THAT(game.output(), StartsWith("Usage:"));
}

TEST_F(StartUp, StopsWithOneLineWhereNothingCanBeShown) {
    const std::pair<Words, std::string> cases[] = {{{}, "no display"}, {{"SDL_VIDEODRIVER=dummy"}, "OpenGL"}};
    for (const auto& [environment, complaint] : cases) {
        Process game = launch(environment);
        EXPECT_EQ(game.exitStatus(), 1);
        EXPECT_THAT(game.output(), isOneLineWith(complaint));
    }
}

TEST_F(StartUp, FaultyContentStopsItWithFileAndLine) {
    writeFirstScene("- name: fine\n- Sprit: {}");
    Process game = launch({invisibly});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.output(), AllOf(StartsWith("scenes/game_initialize.yaml:2: "), isOneLineWith("Sprit")));
}

TEST_F(StartUp, ASecondCopyOnTheUsersStoreIsRefused) {
    // The program's data home is the test folder, so this is the very store it will want. It has
    // to stay open until the program has ended.
    const platform::Store first(folder.path() / "casebook", {});
    Process game = launch({invisibly});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.output(), isOneLineWith("in use"));
}

TEST_F(StartUp, AStoreWhoseLogCannotBeWrittenIsRefused) {
    const std::filesystem::path saveFolder = folder.path() / "casebook";
    Files killed;
    {
        platform::Store store(saveFolder, {});
        store.setInt("ver", 1);
        store.commit();
        // The files are copied while the store is open and put back after it has closed, since
        // SQLite normally removes its log on closing. The result is the folder as a kill would
        // leave it.
        killed = filesIn(saveFolder);
    }
    putBack(saveFolder, killed);
    if (!setImmutable(saveFolder / "save.db-wal", true)) {
        GTEST_SKIP() << "This file system cannot make a file immutable.";
    }
    Process game = launch({invisibly});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.output(), isOneLineWith("its log save.db-wal cannot be written"));
    // An immutable file cannot be deleted either, so the flag must be lifted before the scratch
    // folder is cleared away. The checks above are EXPECTs, so a failure there still leads here.
    ASSERT_TRUE(setImmutable(saveFolder / "save.db-wal", false));
    EXPECT_EQ(filesIn(saveFolder), killed);
}

TEST_F(StartUp, WithoutASoundDeviceItWarnsOnceAndRunsUntilItIsToldToEnd) {
    Process game =
        launch({invisibly, "SDL_AUDIODRIVER=alsa", "AUDIODEV=absent"}, {"--save-dir", root() + "/elsewhere"});
    // The warning has to be out before the signal is sent; otherwise the program might be ended
    // before it has tried the sound device.
    ASSERT_TRUE(eventually([&] { return !game.output().empty(); }));
    EXPECT_FALSE(game.hasEnded());
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_THAT(game.output(), isOneLineWith("no sound device"));
    EXPECT_TRUE(exists(folder.path() / "elsewhere/save.db"));
}

} // namespace
} // namespace casebook::test
