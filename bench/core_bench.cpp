#include "measures.h"
#include "platform/engine.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/scheduler.h"
#include "platform/world/search.h"
#include "support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <map>

namespace casebook::test {
namespace {

using namespace platform;

constexpr int waitingRoutines = 1000;

/// A run whose scene "many" holds that many objects, each with a component, and whose scene "fewer" holds the other
/// number of them.
struct ManyObjects {
    explicit ManyObjects(std::int64_t count, std::int64_t fewer = 0)
        : scenesWritten(writeScenes(folder, count, fewer)) {}

    // The engine finds the content's scenes when it starts, so they are written before it.
    static bool writeScenes(ScratchFolder& folder, std::int64_t count, std::int64_t fewer) {
        const auto objects = [](std::int64_t number) {
            std::string yaml;
            for (int i = 0; i < number; ++i) {
                yaml += format("- name: object{}\n  position: [{}, 2, 3]\n  BoxCollider: {{Size: 4}}\n", i, i);
            }
            return yaml;
        };
        folder.write("scenes/many.yaml", objects(count));
        folder.write("scenes/fewer.yaml", objects(fewer));
        folder.write("scenes/none.yaml", "");
        return true;
    }

    ScratchFolder folder;
    bool scenesWritten;
    Engine engine{{.contentFolder = folder.path(), .saveFolder = folder.path()}};
};

struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<> frame;
};

BareCoroutine countBare(int* count) {
    for (;; ++*count) {
        co_await std::suspend_always();
    }
}

Routine countFrames(int* count) {
    for (;; ++*count) {
        co_await nextFrame();
    }
}

/// As many bare coroutines as there are waiting routines, each counting its resumes into `count`.
struct BareCoroutines {
    explicit BareCoroutines(int* count) : coroutines(waitingRoutines) {
        std::ranges::generate(coroutines, [&] { return countBare(count); });
    }
    ~BareCoroutines() {
        for (const BareCoroutine& coroutine : coroutines) {
            coroutine.frame.destroy();
        }
    }
    BareCoroutines(const BareCoroutines&) = delete;
    BareCoroutines& operator=(const BareCoroutines&) = delete;

    void resumeAll() const {
        for (const BareCoroutine& coroutine : coroutines) {
            coroutine.frame.resume();
        }
    }

    std::vector<BareCoroutine> coroutines;
};

/// A run with one host whose routines each wait for the next frame and count it into `count`.
struct WaitingRoutines {
    explicit WaitingRoutines(int* count) {
        for (int i = 0; i < waitingRoutines; ++i) {
            host->start(countFrames(count));
        }
    }

    static void resumeAFrame() {
        frameClock().beginFrame(1.0 / 60);
        scheduler().resumeDue();
    }

    const ManyObjects run{0};
    const Handle<Component> host = SceneObject::create("host")->add<Component>();
};

void resumeBareCoroutines(benchmark::State& state) {
    int count = 0;
    const BareCoroutines bare(&count);
    for (auto _ : state) {
        bare.resumeAll();
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(resumeBareCoroutines);

void resumeWaitingRoutines(benchmark::State& state) {
    int count = 0;
    const WaitingRoutines routines(&count);
    for (auto _ : state) {
        WaitingRoutines::resumeAFrame();
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(resumeWaitingRoutines);

/// The two above in turn, a frame's worth of each, so that both meet the machine in the same state: the cost of a
/// routine's resume in bare coroutines' resumes.
void resumeBothInTurn(benchmark::State& state) {
    int count = 0;
    const BareCoroutines coroutines(&count);
    const WaitingRoutines waiting(&count);
    double bare = 0;
    double routines = 0;
    for (auto _ : state) {
        const double start = millisecondsOf(CLOCK_MONOTONIC);
        coroutines.resumeAll();
        const double between = millisecondsOf(CLOCK_MONOTONIC);
        WaitingRoutines::resumeAFrame();
        const double end = millisecondsOf(CLOCK_MONOTONIC);
        bare += between - start;
        routines += end - between;
    }
    state.counters["routineOverBare"] = routines / bare;
}
BENCHMARK(resumeBothInTurn);

void readAndCreateScene(benchmark::State& state) {
    ManyObjects run(state.range());
    for (auto _ : state) {
        scenes().load("many", LoadMode::Whole);
        state.PauseTiming();
        scenes().load("none", LoadMode::Whole);
        run.engine.frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(readAndCreateScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Its time grows with the number of objects, not faster.
void unloadScene(benchmark::State& state) {
    ManyObjects run(state.range());
    for (auto _ : state) {
        state.PauseTiming();
        scenes().load("many", LoadMode::Whole);
        run.engine.frame(0);
        state.ResumeTiming();
        scenes().load("none", LoadMode::Whole);
        run.engine.frame(0);
    }
}
BENCHMARK(unloadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The two above in turn, so that both meet the machine in the same state: how many times as long 10,000 objects take
/// to leave as 1,000.
void unloadBothInTurn(benchmark::State& state) {
    ManyObjects run(10000, 1000);
    std::map<std::string_view, double> milliseconds;
    for (auto _ : state) {
        for (const std::string_view scene : {"fewer", "many"}) {
            scenes().load(scene, LoadMode::Whole);
            run.engine.frame(0);
            const double start = millisecondsOf(CLOCK_MONOTONIC);
            scenes().load("none", LoadMode::Whole);
            run.engine.frame(0);
            milliseconds[scene] += millisecondsOf(CLOCK_MONOTONIC) - start;
        }
    }
    state.counters["manyOverFewer"] = milliseconds["many"] / milliseconds["fewer"];
}
BENCHMARK(unloadBothInTurn)->Iterations(100)->Unit(benchmark::kMillisecond);

void findByName(benchmark::State& state) {
    const ManyObjects run(state.range());
    scenes().load("many", LoadMode::Whole);
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back(format("object{}", i * state.range() / 100));
    }
    for (size_t i = 0; auto _ : state) {
        benchmark::DoNotOptimize(findObject(names[i++ % 100]));
    }
}
BENCHMARK(findByName)->Arg(100)->Arg(10000);

} // namespace
} // namespace casebook::test
