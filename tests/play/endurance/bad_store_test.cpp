// Stores that no run of this game has written. CASEBOOK_SEEDS=N tries N scrambled ones.

#include "frame/scenes/case/main_state_mng.h"
#include "platform/audio/voice.h"
#include "platform/store/current_store.h"
#include "play/endurance/stored_game.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

#include <random>

namespace casebook::test {
namespace {

using platform::StoreValue;
using platform::StoreValues;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr int mostInt = std::numeric_limits<int>::max();
constexpr int leastInt = std::numeric_limits<int>::min();

using Bit = SaveMysteryData::eBit;
using Mark = SaveMysteryEnvData::eBit;

// The enumerators are positions of bits, so a position of 3 gives 8.
constexpr int mask(auto bit) {
    return 1 << int(bit);
}

// For case 1 the key is "MDE001000".
std::string marksOf(int caseID) {
    return format("MDE{:03}000", caseID);
}

std::string stateOf(int caseID) {
    return format("MD{:03}000", caseID);
}

// Gets a sound store by really playing, and leaves it to the tests to spoil single values and
// launch the game on the result.
class BadStore : public StoredGame {
protected:
    /// The store of a player who has found all evidence of that case, and stands at its board.
    StoreValues storeAtBoard(int caseID) {
        player.startCase(caseID);
        Walkthrough(player, caseID).playUntil("the board shows", [this] { return player.canTap("back_to_spot"); });
        return platform::store().values();
    }
};

// A place in a case as the store describes it, which the game cannot resume.
struct ResumePoint {
    const char* name;
    int caseID;
    // May hold a number outside the enumeration, as the first case below does.
    eMainState state;
    int subID = 0;
    // Decides whether the mark for having reached the questions is set beside the one for playing.
    bool hasReachedQuestions = true;
};

class BadResumePoint : public BadStore, public testing::WithParamInterface<ResumePoint> {};

TEST_P(BadResumePoint, LeadsIntoThePrologueWithEveryCardKept) {
    const auto& [name, caseID, state, subID, hasReachedQuestions] = GetParam();
    StoreValues values = storeAtBoard(caseID);
    // Read before the launch, as the number to compare with once the game runs on the changed
    // store.
    const int cards = currentMystery()->getOwningCard();
    // Replaces the whole word: the dirty bit, the state and the sub-id, each shifted to its place.
    // The cards are not part of what is changed, so they have to survive.
    values[stateOf(caseID)] = mask(Bit::Dirty) | int(state) << int(Bit::State) | subID << int(Bit::SubID);
    values[marksOf(caseID)] = mask(Mark::Playing) | (hasReachedQuestions ? mask(Mark::ArriveQuestion) : 0);
    launchOn(values);

    player.continueCase(caseID);
    player.waitUntil("the prologue begins", [this] { return player.sees("title_card"); });
    EXPECT_EQ(currentMystery()->getOwningCard(), cards);
    Walkthrough(player, caseID).playUntil("the board shows", [this] { return player.canTap("back_to_spot"); });

    // Once the board has been reached again, the stored place must be a good one, and continuing
    // leads straight there.
    player.restart();
    player.continueCase(caseID);
    player.waitFor("back_to_spot");
}

INSTANTIATE_TEST_SUITE_P(, BadResumePoint,
                         testing::Values(ResumePoint{"NoSuchState", 1, eMainState(6), 2},
                                         ResumePoint{"NoSuchSpot", 0, eMainState::Question, 7},
                                         ResumePoint{"PrologueOfNoSearch", 0, eMainState::Prolougue2},
                                         ResumePoint{"SpotOfNoSearch", 0, eMainState::Spot, 0, false}),
                         [](const auto& point) { return point.param.name; });

/// In the second case the first spot is the one of the timed search, which is over once the board is reached.
TEST_F(BadStore, TheSpotOfAFinishedSearchOpensWithoutTheSearch) {
    StoreValues values = storeAtBoard(1);
    // Without a sub-id the word names spot 0, the first one.
    values[stateOf(1)] = mask(Bit::Dirty) | int(eMainState::Question) << int(Bit::State);
    launchOn(values);

    player.continueCase(1);
    player.tap("back_to_spot");
    player.readUntilFreeInSpot();
    EXPECT_FALSE(player.sees("time_left"));
    EXPECT_FALSE(player.sees("reply_button"));
    player.tap("menu_tab");
    player.tap("menu_question_icon");
    player.waitFor("back_to_spot");
}

TEST_F(BadStore, ASelectedCaseThatDoesNotExistIsNeverOpened) {
    player.reachSpot();
    StoreValues values = platform::store().values();
    // The cases are 0 and 1, so -1 and 2 lie just outside, and the extremes would show an index
    // that is computed without a check.
    for (const int id : {-1, 2, mostInt, leastInt}) {
        SCOPED_TRACE(id);
        values["LastSelectMystery000"] = id;
        launchOn(values);
        player.continueCase(0);
        player.waitFor("menu_tab");
    }
}

TEST_F(BadStore, AVolumeOutOfRangeBecomesOneThatCanBeHeardAndSet) {
    player.reachTitle();
    StoreValues values = platform::store().values();
    // The last two values have the wrong type for a volume, an integer and a text. The list's type
    // is spelled out because it cannot be deduced from mixed values.
    for (const StoreValue& volume : std::initializer_list<StoreValue>{-3.f, 900.f, notANumber, infinity, 1, "loud"}) {
        SCOPED_TRACE(testing::PrintToString(volume));
        values["BGMVolume"] = values["SEVolume"] = volume;
        launchOn(values);
        player.reachTitle();
        // Without a voice the loop below would pass without having checked anything.
        ASSERT_THAT(platform::Voice::all(), testing::Not(testing::IsEmpty()));
        for (const auto& voice : platform::Voice::all()) {
            // A volume that is not a number fails here too, since it compares false with both
            // bounds.
            EXPECT_THAT(voice->volume, testing::AllOf(testing::Ge(0), testing::Le(1)));
        }
        player.openOptions();
        player.slide("slider_music", 0.5f);
        player.tap("options_screen/back");
        player.waitFor("title_menu/start");
        // The slider must replace the bad value in the store. The tolerance allows for where
        // exactly the drag ends.
        EXPECT_NEAR(platform::store().getFloat("BGMVolume"), 0.5f, 0.02f);
    }
}

// The seed settles the case and the sequence of dice, so a failing seed can be played again. Even
// seeds take case 0 and odd ones case 1.
class ScrambledStore : public BadStore, public testing::WithParamInterface<int> {
protected:
    /// The version is spared, or the store would be wiped, and the case stays open, begun and dirty.
    void scramble(StoreValues& values) {
        // Comes first, so that the added keys can be scrambled as well.
        addUnwrittenKeys(values);
        // With 1 each value but the version is replaced, and with 10 about a tenth of them.
        const unsigned oneIn = pick({1, 2, 4, 10});
        for (auto& [key, value] : values) {
            if (key != "ver" && dice_() % oneIn == 0) {
                value = anyValue();
            }
        }
        // These bits are set after the scrambling, which could otherwise clear them. The other
        // bits of a scrambled integer stay as they fell.
        setBit(values[marksOf(caseID)], Mark::Playing);
        setBit(values[stateOf(caseID)], Bit::Dirty);
        if (caseID > 0) {
            // The case before must count as solved for this one to be open in the list.
            setBit(values[marksOf(caseID - 1)], Mark::Clear);
        }
    }

    /// Flags and cards need not fit each other any more, so the case may be past solving.
    void playAsFarAsItGoes() {
        // Measured in real time, as a deadline of 240 seconds. The walkthrough also stops early if
        // the report shows.
        const double end = frameClock().realTime() + 240;
        try {
            walkthrough.playUntil("time is up", [&] { return frameClock().realTime() > end || isReportShown(); });
        } catch (const PlayerStuck&) {
        }
    }

    /// A question counts: the pause icon comes with the talk of a wrong answer.
    bool hasWayOut() const {
        return isReportShown() || player.isAsked() ||
               std::ranges::any_of(std::array{"menu_tab", "TitleButton", "back_to_case", "back_to_spot", "return_icon",
                                              "select_window/no"},
                                   [this](const char* control) { return player.canTap(control); });
    }

    bool isReportShown() const { return player.canTap("way_on/continue"); }

    // Declared before the walkthrough, which is built from it: members are initialised in the
    // order of their declaration.
    const int caseID = GetParam() % 2;
    Walkthrough walkthrough{player, caseID};

private:
    static void setBit(StoreValue& word, auto bit) {
        // A word that holds a text or a float cannot take a bit, so it starts again from 0.
        word = (std::holds_alternative<int>(word) ? std::get<int>(word) : 0) | mask(bit);
    }

    static void addUnwrittenKeys(StoreValues& values) {
        for (const char* key : {"RV", "GF00000000", "SU001", "MDE000001", "MDE001002", "Year001", "PHour001"}) {
            // Does nothing for a key that the played store already has, so a real value is not
            // lost here.
            values.emplace(key, 0);
        }
        for (const char* id : {"000", "001"}) {
            for (const char* key : {"EMD1{}", "EMD2{}", "LMPID{}", "AF{}00000", "MPID{}00001", "MPID{}00049"}) {
                // The id fills the braces and "000" ends the key: "AF{}00000" with "001" becomes
                // "AF00100000000". The pattern is a variable, so it has to be passed as a runtime
                // format.
                values.emplace(fmt::format(fmt::runtime(key), id) + "000", 0);
            }
        }
    }

    StoreValue anyValue() {
        // Four of the eight outcomes fall to the default, any 32 bits as an integer. The other
        // half is shared by odd floats, odd texts, extreme integers and small numbers.
        switch (dice_() % 8) {
            case 0: return pick({notANumber, infinity, -infinity, -1.f, 1e30f});
            case 1: return pick<std::string>({"", "{}", "[#", "\xff\xc3", "%s\n%n", std::string(5000, '9')});
            case 2: return pick({-1, 0, 1, mostInt, leastInt});
            case 3: return int(dice_() % 4096);
            default: return int(dice_());
        }
    }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        // An initializer_list has no index operator, hence the pointer to its data. The list must
        // not be empty, as the remainder would divide by zero.
        return std::data(choices)[dice_() % choices.size()];
    }

    // The standard fixes the numbers of this engine for a seed. Taking remainders instead of using
    // a distribution keeps the choices the same with any standard library.
    std::mt19937 dice_{unsigned(GetParam())};
};

TEST_P(ScrambledStore, LetsThePlayerContinueAndThenSolveTheCaseAfresh) {
    StoreValues values = storeAtBoard(caseID);
    scramble(values);
    launchOn(values);

    player.continueCase(caseID);
    playAsFarAsItGoes();
    // However far the play came, the player must not be locked in.
    walkthrough.playUntil("there is a way out of the case", [this] { return hasWayOut(); });

    player.restart();
    player.reachSlots();
    player.openSlot(0);
    player.pickCase(caseID);
    // Looked up before the case is started, because the start of an unfinished case asks for a
    // confirmation that would otherwise not appear.
    const bool isUnfinished = player.canTap("start_menu/select_menu_03");
    player.tap("start_menu/select_menu_02");
    if (isUnfinished) {
        player.tap("select_window/yes");
    }
    player.waitUntil("the prologue begins", [this] { return player.sees("title_card"); });
    walkthrough.reachEvaluation();
    // A full score shows that the fresh start is not held back by what was left in the scrambled
    // store.
    EXPECT_TRUE(player.reads("100.0%"));
}

// The end of the range is excluded, so the default of 4 runs seeds 0 to 3.
INSTANTIATE_TEST_SUITE_P(, ScrambledStore, testing::Range(0, numberAskedFor("CASEBOOK_SEEDS", 4)),
                         [](const auto& seed) { return format("Seed{}", seed.param); });

} // namespace
} // namespace casebook::test
