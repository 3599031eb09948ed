#include "platform/desktop/drawing/offscreen.h"
#include "platform/world/scheduler.h"
#include "platform/world/world.h"
#include "play/endurance/stored_game.h"

#include <cmath>
#include <limits>

namespace casebook::test {
namespace {

struct Footprint {
    size_t objects = platform::world().objectCount();
    size_t scenes = platform::world().scenes().size();
    std::vector<std::string> routines = platform::scheduler().describeRunning();
    size_t bytes = platform::heapBytesInUse();
};

/// How the heap grows from round to round, in bytes a round, by least squares.
struct Slope {
    double bytesPerRound = 0;
    /// The standard error of that figure, which the wavering of the heap within a round brings.
    double error = 0;
};

Slope slopeOf(const std::vector<size_t>& bytes) {
    const double count = double(bytes.size());
    const double meanRound = (count - 1) / 2;
    double meanBytes = 0;
    for (const size_t value : bytes) {
        meanBytes += double(value) / count;
    }
    double covariance = 0;
    double variance = 0;
    for (size_t round = 0; round < bytes.size(); ++round) {
        covariance += (double(round) - meanRound) * (double(bytes[round]) - meanBytes);
        variance += (double(round) - meanRound) * (double(round) - meanRound);
    }
    Slope slope{covariance / variance};
    double residuals = 0;
    for (size_t round = 0; round < bytes.size(); ++round) {
        const double line = meanBytes + slope.bytesPerRound * (double(round) - meanRound);
        residuals += (double(bytes[round]) - line) * (double(bytes[round]) - line);
    }
    slope.error = std::sqrt(residuals / (count - 2) / variance);
    return slope;
}

/// The game as it is seen: unless a test says otherwise, every frame is drawn and read back.
class Growth : public StoredGame {
protected:
    void SetUp() override {
        StoredGame::SetUp();
        player.afterEachFrame = [this] { screen.capture(); };
    }

    /// Plays `round` again and again. It must end where it began, and the heap must not grow from round to round.
    void expectNoGrowth(int rounds, const std::function<void()>& round) {
        // The first rounds fill the caches, and bring the containers to their size.
        constexpr int roundsToSettle = 5;
        // What grows with each visit shows as a slope over the rounds, however the heap wavers. The more rounds, the
        // surer the slope: 200 rounds tell it to a few bytes.
        constexpr double bytesPerRound = 64;
        rounds = numberAskedFor("CASEBOOK_ROUNDS", rounds);
        std::optional<Footprint> settled;
        std::vector<size_t> bytes;
        bytes.reserve(rounds);
        for (int played = 1; played <= rounds; ++played) {
            round();
            forgetWhatTheTestKeeps();
            // At its least while the game rests, which leaves out what a frame holds for a moment.
            size_t least = std::numeric_limits<size_t>::max();
            for (int frame = 0; frame < 120; ++frame) {
                player.waitFrames();
                least = std::min(least, platform::heapBytesInUse());
            }
            forgetWhatTheTestKeeps();
            if (played == roundsToSettle) {
                settled.emplace();
            }
            if (played >= roundsToSettle) {
                bytes.push_back(least);
            }
        }
        const Footprint last;
        EXPECT_EQ(last.objects, settled->objects);
        EXPECT_EQ(last.scenes, settled->scenes);
        EXPECT_EQ(last.routines, settled->routines);
        const Slope slope = slopeOf(bytes);
        const std::string growth = format("{:.1f} ± {:.1f} bytes a round, from {} to {} bytes", slope.bytesPerRound,
                                          slope.error, settled->bytes, last.bytes);
        EXPECT_LE(slope.bytesPerRound - 2 * slope.error, bytesPerRound) << growth;
        RecordProperty("growth", format("{} objects, {} routines, {}", last.objects, last.routines.size(), growth));
    }

private:
    void forgetWhatTheTestKeeps() {
        player.takeSounds();
        takeReports(platform::Severity::Info);
        takeReports(platform::Severity::Warning);
    }

    platform::Offscreen screen;
};
TEST_F(Growth, EnteringAndLeavingACaseLeavesNothingBehind) {
    player.reachSpot();
    expectNoGrowth(20, [this] {
        player.chooseFromMenu("option");
        player.tap("leave_case");
        player.tap("select_window/yes");
        player.continueCase(0);
        player.readUntilFreeInSpot();
    });
}

TEST_F(Growth, GoingRoundTheScreensOfACaseLeavesNothingBehind) {
    player.reachSpot();
    player.collectAllEvidence();
    expectNoGrowth(12, [this] {
        for (const char* screen : {"info", "outline"}) {
            player.chooseFromMenu(screen);
            player.tap("back_to_case");
        }
        player.chooseFromMenu("question");
        player.tap("back_to_spot");
        player.waitFor("question_icon");
    });
}

TEST_F(Growth, SolvingACaseAgainAndAgainLeavesNothingBehind) {
    // Drawn, each round would take a minute.
    player.afterEachFrame = nullptr;
    Walkthrough walkthrough(player, 0);
    expectNoGrowth(16, [&] {
        walkthrough.reachEvaluation();
        walkthrough.solve();
    });
}

} // namespace
} // namespace casebook::test
