#include "app/components.h"
#include "frame/vocabulary.h"
#include "measures.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/desktop/drawing/painter.h"
#include "platform/scenes/scene_loader.h"
#include "play/players/walkthrough.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace casebook::test {
namespace {

constexpr double longestWatchedMilliseconds = 33;
constexpr double longestMedianMilliseconds = 10;
constexpr int worstFramesTold = 8;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One frame as the player lives it: the game's step, and the drawing, with the pixels read back.
struct WatchedFrame {
    double at = 0; ///< Seconds played.
    double stepMs = 0;
    double drawMs = 0;
    /// Of all threads, the software rasterizer's too: it hardly depends on what else the machine does.
    double drawCpuMs = 0;
    /// On waiting for pictures to be decoded and on making their textures.
    double picturesMs = 0;
    /// The pictures that it waited for.
    std::vector<std::string> decoded;
    std::string loads;
    /// One colour fills the whole picture: a fade or a cut to black.
    bool isCovered = false;
    /// Kept for the slowest frames only.
    std::optional<platform::Image> picture;

    double ms() const { return stepMs + drawMs; }
};

/// Draws every frame that it plays off screen.
class WatchingDetective final : public Detective {
public:
    using Detective::Detective;

    std::vector<WatchedFrame> frames;

private:
    void runEngine(platform::Engine& engine, double seconds) override {
        if (frames.empty()) {
            platform::scenes().onLoaded(
                [this](std::string_view name, auto) { frames.back().loads += format(" {}", name); });
        }
        WatchedFrame& frame = frames.emplace_back();
        frame.at = played_ += seconds;
        const auto start = std::chrono::steady_clock::now();
        engine.frame(seconds);
        frame.stepMs = millisecondsSince(start);
        const auto drawn = std::chrono::steady_clock::now();
        const double cpuAtStart = processMilliseconds();
        const platform::Image picture = screen_.capture();
        frame.drawMs = millisecondsSince(drawn);
        frame.drawCpuMs = processMilliseconds() - cpuAtStart;
        const platform::PictureTextures& pictures = screen_.painter().pictures();
        frame.decoded = pictures.decodedThisFrame();
        frame.picturesMs = pictures.decodingSeconds() * 1e3;
        frame.isCovered = std::ranges::all_of(picture.pixels, [&](auto pixel) { return pixel == picture.pixels[0]; });
        keepIfSlowest(frame, picture);
    }

    /// For the screenshots of the slowest watched frames.
    void keepIfSlowest(WatchedFrame& frame, const platform::Image& picture) {
        if (frame.isCovered || !std::getenv("CASEBOOK_SHOTS")) {
            return;
        }
        slowest_.push_back(&frame - frames.data());
        frame.picture = picture;
        std::ranges::sort(slowest_, std::ranges::greater(), [this](auto index) { return frames[index].ms(); });
        if (slowest_.size() > worstFramesTold) {
            frames[slowest_.back()].picture.reset();
            slowest_.pop_back();
        }
    }

    platform::Offscreen screen_{std::nullopt, platform::Pace::Live};
    double played_ = 0;
    std::vector<std::ptrdiff_t> slowest_;
};

std::vector<WatchedFrame> playFirstCase() {
    const ScratchFolder saves;
    platform::EngineOptions options{CASEBOOK_SOURCE_DIR "/content", saves.path(), addGameComponents};
    // As the real program does.
    options.writesInBackground = true;
    std::optional<platform::Engine> engine;
    WatchingDetective player(options, engine);
    player.launch();
    Walkthrough(player, 0).reachEvaluation();
    engine.reset();
    return std::move(player.frames);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

std::string describe(const WatchedFrame& frame) {
    std::string pictures;
    for (const std::string& name : frame.decoded) {
        pictures += pictures.size() < 60 ? format(" {}", name) : "";
    }
    return format("{:7.1f} ms at {:6.1f} s{}: step {:.1f} ms{}{}, draw {:.1f} ms ({:.1f} ms on all cores) of which "
                  "{:.1f} ms on pictures, waited for {}{}",
                  frame.ms(), frame.at, frame.isCovered ? " under a cover" : "", frame.stepMs,
                  frame.loads.empty() ? "" : " loading", frame.loads, frame.drawMs, frame.drawCpuMs, frame.picturesMs,
                  frame.decoded.size(), pictures);
}

/// From launch to rank, every frame drawn as the window would show it, at 960 x 640. Frames that one colour covers
/// whole may take longer, since the player sees nothing move; the others must stay within 33 ms, and half of them
/// within 10 ms. With CASEBOOK_SHOTS it keeps the slowest watched frames' pictures.
void watchFirstCase(benchmark::State& state) {
    std::vector<WatchedFrame> frames;
    for (auto _ : state) {
        frames = playFirstCase();
    }
    std::vector<double> watched;
    std::vector<double> watchedCpu;
    std::vector<double> covered;
    std::size_t decodedWatched = 0;
    std::map<std::string, int> decodedWhileWatched;
    for (const WatchedFrame& frame : frames) {
        if (frame.isCovered) {
            covered.push_back(frame.ms());
            continue;
        }
        watched.push_back(frame.ms());
        watchedCpu.push_back(frame.stepMs + frame.drawCpuMs);
        decodedWatched += frame.decoded.size();
        for (const std::string& name : frame.decoded) {
            ++decodedWhileWatched[name];
        }
    }
    const double median = percentile(watched, 0.5);
    const double worst = percentile(watched, 1);
    state.counters["watchedFrames"] = double(watched.size());
    state.counters["coveredFrames"] = double(covered.size());
    state.counters["medianMs"] = median;
    state.counters["p99Ms"] = percentile(watched, 0.99);
    state.counters["worstMs"] = worst;
    state.counters["worstCoveredMs"] = percentile(covered, 1);
    state.counters["picturesDecodedWatched"] = double(decodedWatched);

    std::ranges::sort(frames, std::ranges::greater(), &WatchedFrame::ms);
    std::string report =
        format("{} watched frames: median {:.1f} ms, 99th percentile {:.1f} ms, worst {:.1f} ms; on all "
               "cores median {:.1f} ms, 99th percentile {:.1f} ms. {} covered frames: worst {:.1f} "
               "ms. The watched frames waited for {} pictures.\n",
               watched.size(), median, percentile(watched, 0.99), worst, percentile(watchedCpu, 0.5),
               percentile(watchedCpu, 0.99), covered.size(), percentile(covered, 1), decodedWatched);
    for (const auto& [name, times] : decodedWhileWatched) {
        report += format("Waited for while watched: {} {} times\n", name, times);
    }
    for (const bool underCover : {false, true}) {
        report += underCover ? "The slowest covered frames:\n" : "The slowest watched frames:\n";
        int told = 0;
        for (const WatchedFrame& frame : frames) {
            if (frame.isCovered == underCover && told++ < worstFramesTold) {
                report += describe(frame) + "\n";
            }
        }
    }
    for (const WatchedFrame& frame : frames) {
        if (frame.picture) {
            keepShot(*frame.picture, format("slow_{:.1f}ms_at_{:.2f}s", frame.ms(), frame.at));
        }
    }
    std::fputs(report.c_str(), stderr);
    if (worst > longestWatchedMilliseconds || median > longestMedianMilliseconds) {
        state.SkipWithError(format("a watched frame took {:.1f} ms, and the median {:.1f} ms", worst, median).c_str());
    }
}
BENCHMARK(watchFirstCase)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace casebook::test
