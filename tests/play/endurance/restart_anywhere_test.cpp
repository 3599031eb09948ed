// A power cut leaves the store as one of the game's commits left it. These tests keep every commit of a playthrough,
// and finish the case from a sample of them. CASEBOOK_RESTARTS=N has each test take N; 1000 is more than there are.

#include "platform/store/current_store.h"
#include "play/endurance/stored_game.h"
#include "save/mystery/save_card_data.h"
#include "save/mystery/save_mystery_data.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook::test {
namespace {

using platform::StoreValues;
using testing::IsEmpty;

// The restarts of a case are dealt out among this many tests, each taking every fourth one, so
// that they can run side by side.
constexpr int testsPerCase = 4;
constexpr int restartsByDefault = 2;

template <class Bit>
int fieldOf(const StoreValues& values, const std::string& key, Bit first, int width = 1) {
    const auto found = values.find(key);
    // A key that the store lacks reads as 0. Otherwise the value is shifted down and masked to
    // `width` bits: 26 with first 1 and width 3 gives 13, then 5.
    return found == values.end() ? 0 : std::get<int>(found->second) >> int(first) & ((1 << width) - 1);
}

/// What a store says of one case in the first slot.
struct Standing {
    Standing(const StoreValues& values, int caseID) {
        using Env = SaveMysteryEnvData;
        using Record = SaveMysteryData;
        // Marks and counts number the cases from 0, but the cards below from 1: the first case has
        // MDE000000, EMD1000000 and keys that begin with card001.
        const std::string marks = format("MDE{:03}000", caseID);
        const std::string counts = format("EMD1{:03}000", caseID);
        isPlaying = fieldOf(values, marks, Env::eBit::Playing);
        isSolved = fieldOf(values, marks, Env::eBit::Clear);
        rank = eRank(fieldOf(values, marks, Env::eBit::Rank, Env::RankUseBitNum));
        rankInList = eRank(fieldOf(values, marks, Env::eBit::PrevRank, Env::RankUseBitNum));
        answers = fieldOf(values, counts, Record::eEvaluationBit1::AnswerNum, Record::AnswerUseBitNum);
        hits = fieldOf(values, counts, Record::eEvaluationBit1::CollectNum, Record::CollectUseBitNum);
        for (const auto& [key, value] : values) {
            if (key.starts_with(format("card{:03}", caseID + 1)) && fieldOf(values, key, SaveCardData::eBit::Owning)) {
                cards.insert(key);
            }
        }
    }

    int misses() const { return answers - hits; }

    bool isPlaying, isSolved;
    eRank rank, rankInList;
    int answers, hits;
    std::set<std::string> cards;
};

/// The case, and which share of its commits.
class RestartAnywhere : public StoredGame, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Gives the store as it stands after each commit on the way.
    std::vector<StoreValues> solve(std::set<std::string> mistakes = {}) {
        std::vector<StoreValues> commits;
        // The callback refers to the local `commits`, so it must be gone before this method ends,
        // also when the walkthrough throws.
        const Finally stopWatching([this] { player.afterEachFrame = {}; });
        // The count of writes lives in the callback and starts at 0, so a store that was already
        // written to is kept on the first frame. A write that leaves the values as they were adds
        // nothing.
        player.afterEachFrame = [&, writes = size_t(0)]() mutable {
            const platform::Store& store = platform::store();
            const bool wasWritten = std::exchange(writes, store.writeCount()) != store.writeCount();
            if (wasWritten && (commits.empty() || commits.back() != store.values())) {
                commits.push_back(store.values());
            }
        };
        Walkthrough walkthrough(player, caseID);
        walkthrough.mistakes = std::move(mistakes);
        walkthrough.solve();
        // Added without a comparison, so the list is never empty and its last entry is the end of
        // the playthrough, which callers rely on.
        commits.push_back(platform::store().values());
        return commits;
    }

    // Finishes the case from the cut without mistakes of its own, then holds each commit on the
    // way, and the end, against the cut and the uninterrupted playthrough.
    void expectNothingLost(const StoreValues& cut, const StoreValues& uninterruptedEnd) {
        launchOn(cut);
        const std::vector<StoreValues> commits = solve();

        const Standing before(cut, caseID);
        for (const StoreValues& commit : commits) {
            const Standing now(commit, caseID);
            ASSERT_GE(now.isSolved, before.isSolved);
            // Solved and ranked must change in the same commit, or a cut between them would leave
            // one without the other.
            ASSERT_EQ(now.isSolved, now.rank != eRank::Invalid);
            // Cards and hits must not shrink along the way if the cut fell within play. For other
            // cuts they are compared only at the end.
            if (before.isPlaying) {
                ASSERT_THAT(now.cards, testing::IsSupersetOf(before.cards));
                ASSERT_GE(now.hits, before.hits);
            }
        }
        const Standing after(commits.back(), caseID);
        // A solved question that came again would be counted again.
        EXPECT_EQ(after.hits, Standing(uninterruptedEnd, caseID).hits);
        // The second run makes no mistakes, so the misses must be those from before the cut,
        // neither forgotten nor counted twice.
        EXPECT_EQ(after.misses(), before.misses());
        EXPECT_EQ(after.cards, Standing(uninterruptedEnd, caseID).cards);
        // For a case already solved at the cut, the list must show the rank it had then. For one
        // solved only now, it shows the new rank.
        EXPECT_EQ(after.rankInList, before.isSolved ? before.rank : after.rank);
        for (int earlier = 0; earlier < caseID; ++earlier) {
            EXPECT_EQ(Standing(commits.back(), earlier).rankInList, Standing(cut, earlier).rank);
        }
        EXPECT_THAT(takeReports(platform::Severity::Error), IsEmpty());
    }

    const int caseID = std::get<0>(GetParam());
    const int share = std::get<1>(GetParam());
};

TEST_P(RestartAnywhere, TheCaseCanBeFinishedAndNothingIsLost) {
    if (caseID > 0) {
        // The later case is reached by solving the one before it. That playthrough is not watched,
        // so its commits are not sampled.
        Walkthrough(player, caseID - 1).solve();
    }
    const auto commits = solve({"get in", "clock is lying", "Who took", "alibi", "TWO cards", "Where is Gerald",
                                "drop in the pantry", "not Otto"});
    // Without some misses in the store, the comparison of misses after a restart would prove
    // little.
    ASSERT_GE(Standing(commits.back(), caseID).misses(), 2);

    const int count = int(commits.size());
    const int restarts = std::min(testsPerCase * numberAskedFor("CASEBOOK_RESTARTS", restartsByDefault), count);
    // With 8 restarts, share 1 takes numbers 1 and 5, so the four tests cover them all without
    // overlap.
    for (int restart = share; restart < restarts; restart += testsPerCase) {
        // Takes the middle of each of `restarts` equal parts: 100 commits and 8 restarts give
        // indexes 6, 18 and so on up to 93. When `restarts` equals `count`, this comes to
        // `restart` itself, so each commit is taken once.
        const int index = (2 * restart + 1) * count / (2 * restarts);
        SCOPED_TRACE(format("after commit {} of {}", index + 1, count));
        // An exception or a failed ASSERT ends only this restart, and the loop goes on to the
        // next.
        EXPECT_NO_THROW(expectNothingLost(commits[index], commits.back()));
    }
    RecordProperty("commits", count);
}

INSTANTIATE_TEST_SUITE_P(, RestartAnywhere, testing::Combine(testing::Range(0, 2), testing::Range(0, testsPerCase)),
                         [](const auto& test) {
                             // Names count from 1 though the parameters count from 0: (1, 0)
                             // becomes Case2Share1.
                             return format("Case{}Share{}", std::get<0>(test.param) + 1, std::get<1>(test.param) + 1);
                         });

} // namespace
} // namespace casebook::test
