// A player who solves a case, but keeps breaking off to poke at whatever the screen shows. CASEBOOK_SEEDS=N plays N
// such games; each is a test of its own, named for its seed.

#include "debug/debug_menu_factory.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/input/input.h"
#include "play/endurance/fidgets.h"
#include "play/endurance/stored_game.h"
#include "play/players/walkthrough.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/game_fixture.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook::test {
namespace {

using testing::IsEmpty;

constexpr int seedsByDefault = 16;
/// Keeps a game finite, since a spell may undo what the walkthrough has done.
constexpr int mostSpellsInOnePlace = 10;

/// The top object of the state or scene that shows.
std::string_view currentPlace() {
    for (const char* place : {"main_prolougue", "main_search_criminal", "main_spot", "main_question", "main_outline",
                              "main_info", "main_option", "main_battle", "epilogue_top", "evaluation"}) {
        if (findObject(place) && !findObject("Nowloading")) {
            return place;
        }
    }
    return "elsewhere";
}

/// Even seeds play the first case, odd ones the second.
class Restless : public BasicPlayTest<Detective>, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Only a development build reports errors.
        options.machine.isDevelopmentBuild = true;
        options.randomSeed = GetParam();
        reportFrameState(player);
        playShippedGame();
        player.startCase(caseID);
    }

    void solveRestlessly() {
        const Finally calmDown([this] { player.afterEachFrame = {}; });
        while (!solveUntilDistracted()) {
            haveSpell();
        }
    }

    const int caseID = GetParam() % 2;
    std::map<std::string_view, int> spells;

private:
    struct Distraction {};

    bool solveUntilDistracted() {
        player.afterEachFrame = [this] {
            mayGetDistracted();
            checkRest();
        };
        try {
            for (; !detours_.empty(); detours_.pop_back()) {
                takeDetour(detours_.back());
            }
            walkthrough_.solve();
            return true;
        } catch (Distraction) {
            return false;
        }
    }

    void haveSpell() {
        // Two corner taps would open the debug menu, whose pages may break any game.
        DebugMenuFactory::Instance()->setEnabled(false);
        ++spells[currentPlace()];
        player.afterEachFrame = [this] {
            checkRest();
            spells.try_emplace(currentPlace(), 0);
        };
        fidgets_.haveSpell();
        // Whatever the last fidget has opened must show before the walkthrough looks.
        player.wait(1);
        if (player.hasQuit()) {
            player.afterEachFrame = {};
            player.restart();
            player.reachTitle();
        }
    }

    /// A game that runs nothing and takes touches has put back all that its commands have borrowed.
    void checkRest() {
        const auto lock = BlockAllIcon::Instance();
        const bool rests = !EventPlayer::Instance()->isPlaying() && !lock->isBlocked();
        framesAtRest_ = rests ? framesAtRest_ + 1 : 0;
        if (framesAtRest_ == 3 && (lock->getRefCnt() != "-1" || !lock->isInitPos() ||
                                   (frameClock().timeScale() != 1 && !player.sees("quit_window/no")))) {
            player.giveUp("The game rests, but its input block or its time scale does not");
        }
    }

    void takeDetour(std::string_view state) {
        const std::string place = format("main_{}", state);
        while (!spells.contains(place)) {
            walkthrough_.playUntil("the menu is offered", [this] { return isMenuOffered(); });
            // A tab that is still sliding in ignores the tap.
            player.tryTap("menu_tab");
            player.wait(1);
            if (player.tryTap(format("menu_{}_icon", state))) {
                player.wait(5);
            }
        }
    }

    bool isMenuOffered() const {
        return !MainStateMng::isSearchCriminalMode() && !isTabMenuOpen() && player.canTap("menu_tab");
    }

    /// A spell follows the first sight of a place, and now and then a touch. A game that waits for no touch gets no
    /// further spell, which might free it by luck.
    void mayGetDistracted() {
        if (framesUntilSpell_ && (*framesUntilSpell_)-- == 0) {
            framesUntilSpell_.reset();
            throw Distraction();
        }
        const auto earlier = spells.find(currentPlace());
        // Most touches send a page. The rarer ones, on a game at rest, start more that can go wrong.
        const bool distracts = platform::Input::pointerWentUp() && dice_.oneIn(framesAtRest_ > 0 ? 2 : calm_);
        const bool isDue = earlier == spells.end() || (distracts && earlier->second < mostSpellsInOnePlace);
        if (isDue && !framesUntilSpell_) {
            framesUntilSpell_ = dice_.frames();
        }
    }

    Dice dice_{static_cast<unsigned>(GetParam())};
    Fidgets fidgets_{player, dice_};
    Walkthrough walkthrough_{player, caseID};
    /// The mean number of pages and answers between two spells.
    const int calm_ = dice_.pick<int>({4, 8, 16, 40});
    std::vector<std::string_view> detours_{"option", "info", "outline"};
    std::optional<int> framesUntilSpell_;
    int framesAtRest_ = 0;
};

TEST_P(Restless, PlayerStillSolvesTheCase) {
    solveRestlessly();

    for (const char* place : {"main_prolougue", "main_spot", "main_outline", "main_info", "main_option",
                              "main_question", "main_battle", "epilogue_top", "evaluation"}) {
        EXPECT_TRUE(spells.contains(place)) << "No spell in " << place;
    }
    EXPECT_THAT(takeReports(platform::Severity::Error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Restless, testing::Range(0, numberAskedFor("CASEBOOK_SEEDS", seedsByDefault)),
                         [](const auto& seed) { return format("Seed{}", seed.param); });

} // namespace
} // namespace casebook::test
