/*
 * Plays whole cases through two walkthroughs that share one player, and checks the score, the rank
 * and what the save keeps. A test lists fragments of the questions to miss, lets a walkthrough run
 * to the report or to some moment, and then reads the screen. Ranks are looked up both on the
 * report and on the folders of the case list, where they must also outlast a killed game.
 */
#include "play/players/walkthrough.h"

#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;

class Solving : public GameTest {
protected:
    Walkthrough first{player, 0};
    Walkthrough second{player, 1};

    /// The percent and the rosette of the report.
    std::string report() const {
        const auto texts = player.texts();
        const auto percent = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with('%'); });
        return format("{} {}", percent == texts.end() ? "" : *percent,
                      rosettesOn("report", "rank_", {"C", "B", "A", "AA"}));
    }

    /// The rosette on a case's folder.
    std::string rankInList(int id) {
        const std::string folder = format("mystery_{:03}", id + 1);
        player.scrollTo(folder);
        return rosettesOn(folder, "clear_rank", {"0", "1", "2", "3"});
    }

    void restartToCaseList() {
        player.killAndRestart();
        player.reachSlots();
        player.openSlot(0);
    }

private:
    // Joins the names of all the rosettes in view, with `ends` running in step with the ranks.
    // None gives an empty string and two at once give something like "CB", so comparing with a
    // single rank also proves that no other rosette shows.
    std::string rosettesOn(std::string_view holder, std::string_view prefix,
                           std::array<std::string_view, 4> ends) const {
        std::string shown;
        for (size_t place = 0; const char* rank : {"C", "B", "A", "AA"}) {
            shown += player.sees(format("{}/{}{}/rosette", holder, prefix, ends[place++])) ? rank : "";
        }
        return shown;
    }
};

TEST_F(Solving, TheFirstCaseWithoutAMissEarnsTheTopRankAndOpensTheSecond) {
    first.reachEvaluation();
    player.shot("evaluation_top_rank");
    EXPECT_EQ(report(), "100.0% AA");
    EXPECT_TRUE(player.reads("Not one slip"));

    // The rank is stored before Continue is tapped.
    restartToCaseList();
    EXPECT_EQ(rankInList(0), "AA");
    EXPECT_TRUE(player.reads("SOLVED"));
    player.pickCase(1);
}

TEST_F(Solving, MissesLowerTheRankAndAReplayRaisesIt) {
    // A walkthrough drops a fragment once it has missed that question, so the same question is
    // answered rightly when it comes up again.
    first.mistakes = {"get in", "clock is lying", "TWO things", "Who took", "alibi"};
    std::vector<std::string> banners;
    first.playUntil("the battle begins", [&] {
        for (const char* banner : {"Brilliant!", "Correct!", "Not quite!"}) {
            // The condition is polled while a banner stays up, so a repeat of the last one is
            // skipped. Two right answers in a row therefore leave a single "Correct!" in the list.
            if (player.reads(banner) && (banners.empty() || banners.back() != banner)) {
                banners.emplace_back(banner);
            }
        }
        return bool(findObject("main_battle"));
    });
    EXPECT_THAT(banners, ElementsAre("Not quite!", "Correct!", "Not quite!", "Correct!", "Brilliant!", "Not quite!",
                                     "Correct!", "Not quite!", "Correct!"));
    first.reachEvaluation();
    player.shot("evaluation_low_rank");
    // Eight right answers out of 13 make 61.5%, and with a single miss 8 out of 9 make 88.9%.
    EXPECT_EQ(report(), "61.5% C");
    first.solve();
    EXPECT_EQ(rankInList(0), "C");

    first.mistakes = {"When was"};
    first.reachEvaluation();
    EXPECT_EQ(report(), "88.9% A");
    first.solve();
    EXPECT_EQ(rankInList(0), "A");

    second.reachEvaluation();
    player.shot("evaluation_second_case");
    EXPECT_EQ(report(), "100.0% AA");
    second.playUntil("the credits roll", [this] { return player.reads("Thank you for playing"); });
    second.solve();

    restartToCaseList();
    EXPECT_EQ(rankInList(0), "A");
    EXPECT_EQ(rankInList(1), "AA");
}

// The list of mistakes lives in the test and not in the game, so a restart does not bring the miss
// back. If the save lost it, the report would say 100.0%; if a right answer counted twice, 9 out
// of 10 would make 90.0%.
TEST_F(Solving, PowerCutsNeitherTakeBackAMissNorCountAnAnswerTwice) {
    first.mistakes = {"get in"};
    for (const char* moment : {"I thought so too", "A knock, a welcome", "Then when did it come", "Fetch Mr Vane",
                               "Do be brief", "Best night's sleep", "Report on case"}) {
        first.playUntil(moment, [&] { return player.reads(moment); });
        player.killAndRestart();
    }
    first.reachEvaluation();
    EXPECT_EQ(report(), "88.9% A");
}

TEST_F(Solving, GoesOnFromEveryDetour) {
    // Leaves the game wherever the taps lead. The next playUntil has to find the way back by
    // itself, which is what the test is about.
    const auto detour = [this](const char* from, std::initializer_list<const char*> taps) {
        first.playUntil(from, [&] { return player.canTap(from); });
        for (const char* target : taps) {
            player.tap(target);
        }
        player.wait(1.5);
    };
    detour("open_options", {"open_options"});
    detour("open_credits", {"open_credits"});
    detour("slot_2", {"slot_2", "slot_menu/select_menu_02"});
    detour("TitleButton", {"TitleButton"});
    detour("filter_card", {"filter_card"});
    detour("back_to_spot", {"menu_tab"});
    detour("back_to_spot", {"menu_tab", "menu_option_icon", "leave_case"});
    detour("return_icon", {"card_icon"});
    detour("return_icon", {"return_icon"});
    player.pressKey(platform::Key::Back);
    player.wait(0.5);
    first.playUntil("the question is answered", [this] { return player.reads("As a guest"); });
    // One detour went into another slot, so the walkthrough must have come back to the first.
    EXPECT_EQ(SaveDataMediator::Instance()->getSelectSaveSlot(), 0);
    EXPECT_EQ(currentMystery()->CollectNum, 1);
}

} // namespace
} // namespace casebook::test
