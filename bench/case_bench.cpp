#include "app/components.h"
#include "frame/vocabulary.h"
#include "measures.h"
#include "platform/scenes/scene_loader.h"
#include "play/players/walkthrough.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace casebook::test {
namespace {

constexpr double leastTimesRealTime = 1000;
constexpr double longestFrameMilliseconds = 3;

struct FrameCost {
    /// Milliseconds. Wall time includes the wait for the disk, and for a core.
    double wall = 0, cpu = 0;
    /// The scenes that it loaded.
    std::string scenes;
};

/// Times each frame, without what the player spends on looking at the screen, if asked to. Reading a thread's processor
/// time is a call into the system that costs about a microsecond: the two readings of each frame came to an eighth of
/// the whole, so a run that times the whole case does without them.
class TimedDetective final : public Detective {
public:
    TimedDetective(platform::EngineOptions& options, std::optional<platform::Engine>& engine, bool timesFrames)
        : Detective(options, engine), timesFrames_(timesFrames) {}

    double secondsPlayed = 0;
    std::vector<FrameCost> frames;

private:
    void runEngine(platform::Engine& engine, double seconds) override {
        secondsPlayed += seconds;
        if (!timesFrames_) {
            engine.frame(seconds);
            return;
        }
        if (frames.empty()) {
            platform::scenes().onLoaded(
                [this](std::string_view name, auto) { frames.back().scenes += format(" {}", name); });
        }
        FrameCost& cost = frames.emplace_back();
        const double wall = millisecondsOf(CLOCK_MONOTONIC);
        const double cpu = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        engine.frame(seconds);
        cost.cpu = millisecondsOf(CLOCK_THREAD_CPUTIME_ID) - cpu;
        cost.wall = millisecondsOf(CLOCK_MONOTONIC) - wall;
    }

    bool timesFrames_;
};

struct Playthrough {
    double secondsPlayed;
    /// Milliseconds of the game's own frames, start-up included.
    double gameCpu;
    /// From the logo on.
    std::vector<FrameCost> frames;
};

Playthrough playFirstCase(bool timesFrames) {
    const ScratchFolder saves;
    platform::EngineOptions options{CASEBOOK_SOURCE_DIR "/content", saves.path(), addGameComponents};
    std::optional<platform::Engine> engine;
    TimedDetective player(options, engine, timesFrames);
    player.launch();
    player.waitUntil("start-up has ended", [] { return platform::scenes().isLoaded("logo_GBR"); });
    const auto startUp = std::ssize(player.frames);
    Walkthrough(player, 0).reachEvaluation();
    engine.reset();
    double gameCpu = 0;
    for (const FrameCost& frame : player.frames) {
        gameCpu += frame.cpu;
    }
    return {player.secondsPlayed, gameCpu, {player.frames.begin() + startUp, player.frames.end()}};
}

/// From launch to rank, without drawing, the player's looking included; the game's frames alone are reported beside it.
/// Each round plays the case twice: once timing each frame, and once timing only the whole. Every run plays the same
/// frames, so each frame counts with its best time: that leaves out what the machine did besides.
void solveFirstCase(benchmark::State& state) {
    std::vector<FrameCost> best;
    double secondsPlayed = 0;
    double wholeCpu = 0;
    double timedSecondsPlayed = 0;
    double gameCpu = 0;
    double worstCpuOfAnyRun = 0;
    for (auto _ : state) {
        const double cpuAtStart = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        secondsPlayed += playFirstCase(false).secondsPlayed;
        wholeCpu += millisecondsOf(CLOCK_THREAD_CPUTIME_ID) - cpuAtStart;

        const Playthrough run = playFirstCase(true);
        timedSecondsPlayed += run.secondsPlayed;
        gameCpu += run.gameCpu;
        worstCpuOfAnyRun = std::max(worstCpuOfAnyRun, std::ranges::max(run.frames, {}, &FrameCost::cpu).cpu);
        if (best.empty()) {
            best = run.frames;
        }
        for (size_t frame = 0; frame < best.size(); ++frame) {
            best[frame].wall = std::min(best[frame].wall, run.frames.at(frame).wall);
            best[frame].cpu = std::min(best[frame].cpu, run.frames.at(frame).cpu);
        }
    }
    const double timesRealTime = secondsPlayed * 1e3 / wholeCpu;
    const FrameCost worst = std::ranges::max(best, {}, &FrameCost::cpu);
    state.counters["frames"] = double(best.size());
    state.counters["timesRealTime"] = timesRealTime;
    state.counters["gameTimesRealTime"] = timedSecondsPlayed * 1e3 / gameCpu;
    state.counters["worstCpuMs"] = worst.cpu;
    state.counters["worstCpuMsOfAnyRun"] = worstCpuOfAnyRun;
    state.counters["worstWallMs"] = std::ranges::max(best, {}, &FrameCost::wall).wall;
    state.SetLabel(format("the worst frame loads:{}", worst.scenes));
    if (timesRealTime < leastTimesRealTime || worst.cpu > longestFrameMilliseconds) {
        state.SkipWithError(format("{:.0f} times real time, and {:.1f} ms for a frame that loads:{}", timesRealTime,
                                   worst.cpu, worst.scenes)
                                .c_str());
    }
}
BENCHMARK(solveFirstCase)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace casebook::test
