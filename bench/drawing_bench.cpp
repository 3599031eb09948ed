/*
 * Builds a scene as YAML text, writes it with its SVG pictures to a scratch folder, and lets an
 * engine load it, so the drawing load depends on no game content. Each timed round turns the
 * camera, steps the engine and captures the picture off screen. The content must be on disk before
 * the engine starts, and the scene loaded before its camera can be found.
 */
#include "platform/desktop/drawing/offscreen.h"
#include "platform/desktop/drawing/painter.h"
#include "platform/engine.h"
#include "platform/graphics/screen.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/search.h"
#include "support/scratch_folder.h"

#include "measures.h"

#include <benchmark/benchmark.h>

namespace casebook::test {
namespace {

using namespace platform;

// The second camera clears nothing, so its layer lies over the room that the first has drawn. The
// text ends in a line break, so further list entries can be appended directly.
constexpr std::string_view bareRoom = R"(
- name: eye
  position: [0, 2.6, -4.5]
  rotation: [22, 0, 0]
  Camera: {FieldOfView: 60, Layers: [Room]}
- {position: [0, 0, -301], Camera: {Orthographic: true, Order: 1, Layers: [Default], Clear: Nothing}}
- {Light: {Kind: Ambient, Color: "#8890a8", GroundColor: "#504038"}}
- {rotation: [40, 35, 0], Light: {Color: "#fff0d8", Intensity: 0.4}}
- {position: [-2, 2, 2.5], Light: {Kind: Point, Color: "#ffc880", Range: 7, Intensity: 1.2}}
- {position: [3, 2, 0], Light: {Kind: Point, Color: "#80a0ff", Range: 6}}
- {layer: Room, position: [0, 2, 4], Shape: {Size: [10, 4, 0.1], Picture: boards.svg, Tiling: [8, 3]}}
- {layer: Room, position: [-5, 2, 0], Shape: {Size: [0.1, 4, 8], Color: "#b8c8b0"}}
- {layer: Room, position: [5, 2, 0], Shape: {Size: [0.1, 4, 8], Color: "#b8c8b0"}}
- {layer: Room, rotation: [90, 0, 0], Shape: {Kind: Quad, Size: [10, 8, 1], Picture: boards.svg, Tiling: [6, 5]}}
)";

// The boards repeat evenly: lines lie 32 apart, and from the last, at 112, to the next tile's
// first, at 128 + 16, is 32 again.
constexpr std::string_view boards = R"(<svg width="128" height="128"><rect width="128" height="128" fill="#b88850"/>
    <path d="M0 16H128M0 48H128M0 80H128M0 112H128M30 16V48M90 80V112" stroke="#70482a" stroke-width="2"/></svg>)";

constexpr std::string_view badge = R"(<svg width="64" height="64">
    <circle cx="32" cy="32" r="28" fill="#ffd040" stroke="#402010" stroke-width="3"/></svg>)";

std::string furniture(int count) {
    constexpr std::array kinds{"Box", "Cylinder", "Sphere", "Cone"};
    std::string yaml;
    for (int i = 0; i < count; ++i) {
        // Fourteen to a row: entry 15 is a Cone in column 1 of row 1, at x = 0.65 - 4.2 = -3.55
        // and z = 0.5 - 3 = -2.5.
        yaml += format("- {{layer: Room, position: [{}, 0.3, {}], rotation: [0, {}, 0], "
                       "Shape: {{Kind: {}, Size: [0.4, 0.6, 0.4], Color: [{}, 0.6, 0.5]}}}}\n",
                       i % 14 * 0.65 - 4.2, i / 14 * 0.5 - 3, i * 23, kinds[i % kinds.size()], i % 7 / 6.0);
    }
    return yaml;
}

std::string sprites(int count, int pictures) {
    std::string yaml;
    for (int i = 0; i < count; ++i) {
        // Twenty to a row, centred: x runs from -437 to 19 * 46 - 437 = 437. With 25 pictures,
        // sprite 27 shows badge2.svg.
        yaml += format("- {{position: [{}, {}], Sprite: {{Picture: badge{}.svg}}}}\n", i % 20 * 46 - 437,
                       280 - i / 20 * 50, i % pictures);
    }
    return yaml;
}

std::string page(int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) {
        text += "The lamp was still warm, and [#ffd040]nobody[#ffffff] had heard the door. ";
    }
    // The text stands in single quotes in the YAML, so it must hold no apostrophe.
    return format("- {{position: [0, -170], Sprite: {{Size: [900, 280], Color: '#101020c0'}}}}\n"
                  "- {{position: [0, -170], SpriteText: {{Text: '{}', WrapWidth: 860, Outline: 2}}}}\n",
                  text);
}

/// 200 shapes under 100 sprites and a page of text, seen by a camera that turns, with the edges of the shapes smoothed
/// in either way (0 multisampled, 1 filtered). The time includes reading the pixels back. In software rendering, held
/// to 8 cores, filtered, it must stay within 10 ms at 960 x 640 and within 25 ms at 2340 x 1080.
void drawBusyFrame(benchmark::State& state) {
    constexpr int pictures = 25;
    const ScratchFolder folder;
    folder.write("boards.svg", boards);
    for (int i = 0; i < pictures; ++i) {
        // The same drawing under 25 names makes 25 separate picture files.
        folder.write(format("badge{}.svg", i), badge);
    }
    // The room's own 4 shapes and these 196 make the 200.
    folder.write("scenes/busy.yaml", std::string(bareRoom) + furniture(196) + sprites(100, pictures) + page(12));
    Engine engine({.contentFolder = folder.path(), .saveFolder = folder.path()});
    Screen::setWindowSize({state.range(0), state.range(1)});
    scenes().load("busy", LoadMode::Whole);

    Offscreen screen(static_cast<Smoothing>(state.range(2)));
    // This capture keeps the first picture's one-time work out of the measurement.
    screen.capture();
    const auto eye = findObject("eye");
    const double cpuAtStart = processMilliseconds();
    for (auto _ : state) {
        // A new angle for each frame, at most 5 degrees to either side, keeps the room from being
        // drawn once and reused.
        eye->setAngles({22, 5 * std::sin(frameClock().gameTime()), 0});
        engine.frame(1.0 / 60);
        benchmark::DoNotOptimize(screen.capture());
    }
    state.counters["allThreadsCpuMs"] = (processMilliseconds() - cpuAtStart) / double(state.iterations());
    keepShot(screen.capture(), format("busy_{}x{}_{}", state.range(0), state.range(1),
                                      state.range(2) == int(Smoothing::Filtered) ? "filtered" : "multisampled"));
}
// Real time counts because a thread's own processor time would miss the rasterizer's other
// threads.
BENCHMARK(drawBusyFrame)
    ->Args({960, 640, int(Smoothing::Multisampled)})
    ->Args({960, 640, int(Smoothing::Filtered)})
    ->Args({2340, 1080, int(Smoothing::Multisampled)})
    ->Args({2340, 1080, int(Smoothing::Filtered)})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace casebook::test
