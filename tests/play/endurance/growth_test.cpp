#include "platform/world/scheduler.h"
#include "platform/world/world.h"
#include "play/endurance/stored_game.h"

namespace casebook::test {
namespace {

struct Footprint {
    size_t objects = platform::world().objectCount();
    size_t scenes = platform::world().scenes().size();
    std::vector<std::string> routines = platform::scheduler().describeRunning();
    size_t bytes = platform::heapBytesInUse();
};

class Growth : public StoredGame {
protected:
    /// Plays `round` again and again. It must end where it began.
    void expectNoGrowth(int rounds, const std::function<void()>& round) {
        // The first rounds fill the caches, and bring the containers to their size.
        constexpr int roundsToSettle = 5;
        constexpr size_t slack = 4 << 10;
        std::optional<Footprint> settled;
        for (int played = 1; played <= rounds; ++played) {
            round();
            player.wait(2);
            forgetWhatTheTestKeeps();
            if (played == roundsToSettle) {
                settled.emplace();
            }
        }
        const Footprint last;
        EXPECT_EQ(last.objects, settled->objects);
        EXPECT_EQ(last.scenes, settled->scenes);
        EXPECT_EQ(last.routines, settled->routines);
        EXPECT_LE(last.bytes, settled->bytes + slack);
        RecordProperty("growth", format("{} objects, {} routines, {} to {} bytes", last.objects, last.routines.size(),
                                        settled->bytes, last.bytes));
    }

private:
    void forgetWhatTheTestKeeps() {
        player.takeSounds();
        takeReports(platform::Severity::Info);
        takeReports(platform::Severity::Warning);
    }
};

TEST_F(Growth, EnteringAndLeavingACaseLeavesNothingBehind) {
    player.reachSpot();
    expectNoGrowth(50, [this] {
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
    expectNoGrowth(15, [this] {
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
    Walkthrough walkthrough(player, 0);
    expectNoGrowth(7, [&] {
        walkthrough.reachEvaluation();
        walkthrough.solve();
    });
}

} // namespace
} // namespace casebook::test
