/*
 * Starts the game from its command line and turns the outcome into an exit code. runProgram parses
 * the arguments, then prints the help or calls play, which builds the window, the engine and the
 * first scene before handing control to the frame loop. Errors thrown on the way end up in
 * runProgram's handlers, which print to stderr.
 */
#include "app/components.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "platform/desktop/system.h"
#include "platform/desktop/window/window.h"
#include "platform/engine.h"
#include "platform/scenes/content_error.h"
#include "platform/scenes/scene_loader.h"

#include <random>

namespace casebook {
namespace {

using namespace platform;

constexpr int usageFailure = 2;

// Folders left empty on the command line get their defaults here. The window must already exist,
// as the display's resolution is read from it.
EngineOptions engineOptionsFor(const Options& options, const Window& window) {
    Machine machine = describeMachine();
    machine.isDevelopmentBuild = CASEBOOK_DEVELOPMENT_BUILD;
    machine.displayResolution = window.displayResolution();
    return {
        .contentFolder = options.contentFolder.empty() ? findNearProgram("content") : options.contentFolder,
        .saveFolder = options.saveFolder.empty() ? userDataFolder() / "casebook" : options.saveFolder,
        .addComponents = addGameComponents,
        .machine = machine,
        .randomSeed = std::random_device()(),
        .writesInBackground = true,
    };
}

// The engine is declared after the window, so it is destroyed first, and the frame loop, a
// temporary that refers to both, goes before either.
void play(const Options& options) {
    catchStopSignals();
    returnLargeBlocksWhenFreed();
    Window window("Casebook", options.windowSize);
    Engine engine(engineOptionsFor(options, window));
    // The first scene must see the screen's true size.
    window.readEvents(Window::InputUse::Drop);
    scenes().load("game_initialize", LoadMode::Whole);
    FrameLoop(engine, window).run();
}

// The function-level try also covers the parsing. UsageError derives from std::exception, so its
// handler has to stand before the general one.
int runProgram(const std::vector<std::string_view>& arguments) try {
    const Options options = Options::parse(arguments);
    if (options.wantsHelp) {
        fmt::print("{}", Options::usage);
    } else {
        play(options);
    }
    return EXIT_SUCCESS;
} catch (const UsageError& error) {
    fmt::print(stderr, "casebook: {}\n{}", error.what(), Options::usage);
    return usageFailure;
} catch (const ContentError& error) {
    // An error that has a place is printed without the program's name in front.
    fmt::print(stderr, "{}{}\n", error.hasPlace() ? "" : "casebook: ", error.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "casebook: {}\n", error.what());
    return EXIT_FAILURE;
}

} // namespace
} // namespace casebook

int main(int argc, char** argv) {
    return casebook::runProgram({argv + 1, argv + argc});
}
