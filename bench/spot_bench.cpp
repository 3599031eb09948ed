#include "app/components.h"
#include "frame/vocabulary.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/desktop/drawing/painter.h"
#include "play/players/detective.h"

#include "measures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// Of the thread that plays; the software renderer has threads of its own.
thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace casebook::test {
namespace {

constexpr double frameTime = 1.0 / 60;

/// The shipped game at 960 x 640, played up to the first case's crime scene.
struct InTheSpot {
    /// `point` is a camera point's button, or empty for the overview.
    explicit InTheSpot(std::string_view point) {
        options.contentFolder = CASEBOOK_SOURCE_DIR "/content";
        options.saveFolder = saves.path();
        options.addComponents = addGameComponents;
        player.launch();
        player.reachSpot();
        if (!point.empty()) {
            player.goToPoint(point);
        }
        player.wait(5);
    }

    ScratchFolder saves;
    platform::EngineOptions options;
    std::optional<platform::Engine> engine;
    Detective player{options, engine};
};

/// It must stay within 50 microseconds, and allocate nothing.
void restInSpot(benchmark::State& state, std::string_view point) {
    InTheSpot game(point);
    const std::int64_t before = allocations;
    for (auto _ : state) {
        game.engine->frame(frameTime);
    }
    const std::int64_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    if (made > 0) {
        state.SkipWithError(format("{} allocations in {} resting frames", made, state.iterations()).c_str());
    }
}
BENCHMARK_CAPTURE(restInSpot, overview, "")->Iterations(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(restInSpot, atPoint, "point_window")->Iterations(100'000)->Unit(benchmark::kMicrosecond);

/// In software rendering, held to 8 cores, with the reading back of the pixels, it must stay within 10 ms. While the
/// camera rests, the room is not drawn again.
void drawSpot(benchmark::State& state, std::string_view point, float degreesAFrame, platform::Smoothing smoothing) {
    InTheSpot game(point);
    platform::Offscreen screen(smoothing);
    screen.capture();
    const auto camera = findObject("Main Camera");
    const double cpuAtStart = processMilliseconds();
    for (auto _ : state) {
        if (degreesAFrame != 0) {
            camera->rotateAround({0, 0, 0}, {0, 1, 0}, degreesAFrame);
        }
        game.engine->frame(frameTime);
        benchmark::DoNotOptimize(screen.capture());
    }
    state.counters["allThreadsCpuMs"] = (processMilliseconds() - cpuAtStart) / double(state.iterations());
    keepShot(screen.capture(),
             format("spot_{}{}_{}", point.empty() ? "overview" : point, degreesAFrame != 0 ? "_turning" : "",
                    smoothing == platform::Smoothing::Filtered ? "filtered" : "multisampled"));
}
using enum platform::Smoothing;
BENCHMARK_CAPTURE(drawSpot, overview, "", 0, Filtered)->Iterations(180)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSpot, atPoint, "point_window", 0, Filtered)
    ->Iterations(180)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSpot, turning, "", 2, Filtered)->Iterations(180)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSpot, turningMultisampled, "", 2, Multisampled)
    ->Iterations(180)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace casebook::test
