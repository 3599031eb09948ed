/*
 * Tests what can lie over the running game: the frame rate, the log, and the menu page that picks
 * a command to play. The rate is tested with frames of a fixed length, and the picker by the marks
 * that the played commands leave.
 */
#include "debug/debug_fixture.h"
#include "debug/overlays/debug_log.h"
#include "platform/graphics/text/screen_label.h"

namespace casebook::test {
namespace {

using platform::Color;
using testing::ElementsAre;

class Overlays : public DebugFixture {};

TEST_F(Overlays, TheFrameRateShowsInItsColourAndStandsStillWithGameTime) {
    start("- {name: fps, FPS: {}, ScreenLabel: {}}");
    const auto label = component<platform::ScreenLabel>("fps");
    const std::pair<int, Color> colours[] = {{8, {1, 0, 0, 1}}, {25, {1, 0.5f, 0, 1}}, {50, {0, 1, 0, 1}}};
    for (const auto& [rate, colour] : colours) {
        // Two seconds at the rate, such as 16 frames of 0.125 s for 8, so that the figure has
        // settled after the former rate.
        for (int frame = 0; frame < 2 * rate; ++frame) {
            engine->frame(1.0 / rate);
            // Asked after each frame, because the text must be a number even before there is
            // enough to measure.
            EXPECT_THAT(label->Text, testing::Not(testing::HasSubstr("nan")));
        }
        EXPECT_THAT(label->Text, testing::StartsWith(format("{}.00 FPS", rate)));
        EXPECT_EQ(label->Color, colour);
    }
    frameClock().setTimeScale(0);
    const std::string shown = label->Text;
    player.wait(2);
    EXPECT_EQ(label->Text, shown);
}

TEST_F(Overlays, TheLogKeepsItsLatestLinesAndOnlyOneOfItself) {
    constexpr auto overlay = "- {name: log, DebugLog: {logLine: 3, highlightWords: [clock]}, SpriteText: {}}";
    start(overlay);
    add(overlay);
    EXPECT_EQ(findComponents<DebugLog>().size(), 1u);
    DebugLog::Instance()->AddLog("the clock stopped");
    // `logLine` leaves room for three lines, so the new one comes last with two ahead of it. The
    // word "clock" colours its whole line.
    EXPECT_EQ(component<platform::SpriteText>("log")->text(),
              "[#ffffff]log1\n[#ffffff]log2\n[#ff8800]the clock stopped\n");

    options.machine.isDevelopmentBuild = false;
    start(overlay);
    // A release build removes the object, not just its component.
    EXPECT_FALSE(exists("log"));
}

TEST_F(Overlays, ThePickerPlaysACommandOrItsObjectsListAndSkipsWhatHasGone) {
    writeMenu("[{DebugMenuEventPlayer: {}}]");
    start(R"(
- {name: bell, Mark: {}}
- {name: door, Mark: {}}
- {name: tour, EventAutoPlay: {AutoEvents: [door, bell]}}
)");
    openMenu();
    // The row bears the name of the chosen object, so each press shows what the one before has
    // chosen. A step back from bell stays at bell, and a step on from tour stays at tour.
    press("bell", -1);
    press("bell");
    EXPECT_THAT(takeMarks(), ElementsAre("bell"));
    press("bell", 1);
    press("door", 1);
    press("tour", 1);
    press("tour");
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("door", "bell"));

    object("tour")->destroy();
    // With tour gone, the choice has fallen back to door.
    press("door");
    EXPECT_THAT(takeMarks(), ElementsAre("door"));
}

} // namespace
} // namespace casebook::test
