/*
 * Plays battles through the player's taps and checks the heart's hits and the score in the save
 * record. Tests enter from a save at the board and answer round by round; several then hand the
 * rest of the fight to one helper, which wins it and checks the break, its sound and the epilogue.
 * The interrupted battles show what lasts: a round cut short is played again from its start, while
 * a counted miss stays counted.
 */
#include "play/battle_fixture.h"

#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "platform/world/clock.h"
#include "support/screen_extent.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

constexpr int hitsThatBreak = 4;

class Battle : public BattleTest {
protected:
    // Two right answers bring the first case to its third question, a chain: a word first, then
    // two cards, all counted as one answer.
    void reachTheChain() {
        enterBattle(0);
        player.answer({"The wrong hour"});
        // Other tests answer this question with card001_evi_004. Both ways can still end at 3 of
        // 3, so either card counts as right.
        player.answer({"card001_evi_001"});
        player.readUntil("the culprit cuts in", [this] { return player.reads("Enough!"); });
        player.readUntilAsked();
    }

    void leaveForTitle() {
        player.tap("TitleButton");
        player.tap("select_window/yes");
        player.reachTitle();
    }

    /// Gives the score with which the battle has ended.
    std::pair<int, int> winByBreakingTheHeart(Misses misses = Misses::None) {
        const auto record = currentMystery();
        player.winBattle(misses);
        EXPECT_EQ(static_cast<int>(record->HeartState), hitsThatBreak);
        // Taking the sounds also empties their log, so this counts breaks since the last take. A
        // test that has already seen one break and then undone it must empty the log first.
        EXPECT_EQ(std::ranges::count(player.takeSounds(), "heart_break"), 1);
        player.waitForPage();
        EXPECT_TRUE(findObject("EpilougeEvents"));
        return {record->CollectNum, record->AnswerNum};
    }
};

struct Fight {
    int mystery;
    Misses misses;
    std::pair<int, int> score;
};

class EachBattle : public Battle, public testing::WithParamInterface<Fight> {};

TEST_P(EachBattle, EndsWithABrokenHeartAndTheEpilogue) {
    enterBattle(GetParam().mystery);
    const auto record = currentMystery();
    EXPECT_EQ(winByBreakingTheHeart(GetParam().misses), GetParam().score);
    // The record was fetched before the fight, so the miss mark is read from the same record after
    // the epilogue.
    EXPECT_EQ(record->isAttackMiss(), GetParam().misses == Misses::One);
}

// One miss at each question doubles the answers counted but not the right ones: three questions
// give 3 of 6 in the first case, and two give 2 of 4 in the second.
INSTANTIATE_TEST_SUITE_P(BothCases, EachBattle,
                         testing::Values(Fight{0, Misses::None, {3, 3}}, Fight{0, Misses::One, {3, 6}},
                                         Fight{1, Misses::None, {2, 2}}, Fight{1, Misses::One, {2, 4}}));

class BattleInEachCase : public Battle, public testing::WithParamInterface<int> {};

TEST_P(BattleInEachCase, LeavesTheDecideButtonClearOfTheHeart) {
    enterBattle(GetParam());
    player.readUntilAsked();
    // Until the button has risen.
    player.wait(0.5);
    const auto heart = screenExtentOf("heart");
    // Without a heart on screen the test has to stop here, because the next line dereferences its
    // extent.
    ASSERT_TRUE(heart);
    EXPECT_FALSE(overlap(*heart, *screenExtentOf("decide")));
}

INSTANTIATE_TEST_SUITE_P(BothCases, BattleInEachCase, testing::Values(0, 1));

TEST_F(Battle, EveryAttackFliesWithWhatWasChosen) {
    enterBattle(0);
    player.readUntilAsked();
    player.shot("battle_word_question");
    player.choose({"The wrong hour"});
    player.tap("decide");
    player.waitForText("The wrong hour!");
    player.shot("attack_arrow_drawn");
    player.waitUntil("the arrow hits", [this] { return player.sees("big_arrow/hit"); });
    player.shot("attack_arrow_hit");

    player.readUntilAsked();
    player.choose({"card001_evi_004"});
    player.tap("decide");
    player.waitUntil("the card takes aim", [this] { return player.sees("attack_stock/card001_evi_004"); });
    player.shot("attack_card_thrown");
    player.readUntil("the culprit cuts in", [this] { return player.reads("Enough!"); });
    player.shot("attack_culprit_cut_in");

    // The first step of the chain only stores the word. Its arrow flies later, together with the
    // cards of the second step.
    player.answer({"Her eyes"});
    player.readUntilAsked();
    player.choose({"card001_tes_003_01", "card001_evi_005"});
    player.tap("decide");
    player.waitUntil("both attacks stand ready", [this] {
        return player.sees("attack_stock/arrow") && player.sees("attack_stock/card001_tes_003_01");
    });
    EXPECT_TRUE(player.reads("Her eyes!"));
    player.shot("attack_chain");
    player.waitForText("Now, ma'am!");
    player.shot("attack_partner_cut_in");
    player.waitUntil("the heart breaks", [] { return TalkResources::Instance()->isBreakingGargoyle(); });
    player.shot("attack_heart_breaks");
    // The helper is called with the heart already breaking, so the single break it expects to hear
    // is this one.
    EXPECT_THAT(winByBreakingTheHeart(), Pair(3, 3));
}

TEST_F(Battle, AChainThatIsHalfRightMissesWholeAndStartsAgain) {
    reachTheChain();
    player.answer({"Her eyes"});
    // Drops the sounds of the two rounds before, so that the counts below cover the chain's attack
    // alone.
    player.takeSounds();
    // The word and card001_evi_005 belong to the winning chain, but card001_evi_002 stands in the
    // place of card001_tes_003_01. One wrong part turns the whole attack away.
    player.answer({"card001_evi_002", "card001_evi_005"});
    player.waitForText("Now, ma'am!");
    player.waitUntil("the arrow is turned away", [this] { return player.sees("big_arrow/guard"); });
    player.shot("attack_chain_missed");
    EXPECT_THAT(player.waitForPage(), testing::StartsWith("Her eyes? What about them?"));
    const auto sounds = player.takeSounds();
    EXPECT_EQ(std::ranges::count(sounds, "miss_shot"), 1);
    EXPECT_THAT(sounds, Not(Contains("attack_large")));
    // Hits are not the number of right answers: two right answers have left 3 hits, and the miss
    // neither adds nor removes one. The score goes from 2 of 2 to 2 of 3.
    EXPECT_EQ(heartHits(), 3);
    EXPECT_THAT(score(), Pair(2, 3));

    player.readUntilAsked();
    // This is the question of the chain's first step, so the word has to be chosen again too.
    EXPECT_TRUE(player.reads("know too much"));
    EXPECT_THAT(winByBreakingTheHeart(), Pair(3, 4));
}

TEST_F(Battle, AChainResetForgetsTheStepsAndCountsNothing) {
    reachTheChain();
    EXPECT_FALSE(player.sees("chain_reset"));
    player.answer({"Her song"});
    player.readUntilAsked();
    player.choose({"card001_evi_002"});
    EXPECT_TRUE(player.reads("Her song!"));

    player.tap("chain_reset");
    player.waitFor("select1");
    // One check covers three things, and any of them being true fails it: the old word, the reset
    // button and a decide button that still takes taps.
    EXPECT_FALSE(player.reads("Her song!") || player.sees("chain_reset") || player.canTap("decide"));
    EXPECT_TRUE(player.canTap("TitleButton"));
    player.answer({"Her eyes"});
    player.readUntilAsked();
    // The card picked before the reset must not wait in the list when the second step comes round
    // again.
    EXPECT_THAT(QuestionModeTop::instance()->getCardSelectList(), testing::IsEmpty());
    // Still 3 of 3: the wrong word was never sent off in an attack, so it is not counted.
    EXPECT_THAT(winByBreakingTheHeart(), Pair(3, 3));
}

TEST_F(Battle, AReturnToTheTitleDuringAChoiceComesBackToThatQuestion) {
    enterBattle(0);
    const std::pair<const char*, Answer> rounds[]{
        {"his alibi", {"The wrong hour"}}, {"not Posy", {"card001_evi_004"}}, {"know too much", {"Her eyes"}}};
    for (const auto& [question, answer] : rounds) {
        player.readUntilAsked();
        player.choose(answer);
        // Taken after the choice but before it is decided, so a choice that was counted too early
        // would show up as a difference after the return.
        const auto before = std::pair(heartHits(), score());
        leaveForTitle();

        comeBackToBattle();
        player.readUntilAsked();
        EXPECT_TRUE(player.reads(question) && player.sees("beating")) << question;
        EXPECT_EQ(std::pair(heartHits(), score()), before) << question;
        // Only now is the answer given, which moves the battle on to the next question in the
        // table. After the last one the chain's second step is still open, and the helper finishes
        // it.
        player.answer(answer);
    }
    EXPECT_THAT(winByBreakingTheHeart(), Pair(3, 3));
}

TEST_F(Battle, AReturnToTheTitleDuringAnAttackTakesItsRoundBack) {
    enterBattle(0);
    player.answer({"The wrong hour"});
    player.answer({"card001_evi_004"});
    player.wait(1);
    EXPECT_FALSE(player.canTap("TitleButton")) << "an answer in flight cannot be interrupted";
    player.readUntil("Posy needs no butter knife");
    // Each check also taps the screen, which moves the talk on until the hit has landed.
    player.waitUntil("the arrows have hit", [&] {
        player.tapScreen();
        return TalkResources::Instance()->isBreakingGargoyle();
    });
    leaveForTitle();

    comeBackToBattle();
    player.readUntilAsked();
    EXPECT_TRUE(player.reads("not Posy"));
    // The one hit of the first round stays and those of the second are gone. That round's answer
    // is taken back as well, or the final score would be 3 of 4.
    EXPECT_EQ(heartHits(), 1);
    EXPECT_THAT(winByBreakingTheHeart(), Pair(3, 3));
}

TEST_F(Battle, TheQuitWindowOpenedAsThePauseEndsStopsTimeOnlyWhileItShows) {
    enterBattle(0);
    player.readUntilAsked();
    player.tap("TitleButton");
    player.tap("select_window/no");
    // The pause menu's "no" is still setting game time going again beneath the window.
    player.pressKey(platform::Key::Back);
    EXPECT_TRUE(player.reads("Quit the game?"));
    const double stoppedAt = platform::frameClock().gameTime();
    player.wait(1);
    // The times must be exactly equal, as a clock that only ran slowly would also be wrong.
    EXPECT_EQ(platform::frameClock().gameTime(), stoppedAt);

    player.pressKey(platform::Key::Back);
    player.wait(1);
    EXPECT_GT(platform::frameClock().gameTime(), stoppedAt);
    player.answer({"The wrong hour"});
    player.readUntilAsked();
    EXPECT_TRUE(player.reads("not Posy"));
}

TEST_F(Battle, ARestartAtAnyTurnKeepsTheHeartInStepWithTheRounds) {
    // Each call gives the hits expected after coming back, which may be fewer than before the
    // kill, and the page on which the talk must resume.
    const auto restart = [&](int hits, const char* firstPage) {
        player.killAndRestart();
        comeBackToBattle();
        EXPECT_THAT(player.waitForPage(), testing::StartsWith(firstPage));
        EXPECT_EQ(heartHits(), hits) << firstPage;
    };
    enterBattle(1);
    // This page comes before any question and already brings a hit. Killed here, the battle falls
    // back to its opening with none.
    player.readUntil("great ox");
    EXPECT_EQ(heartHits(), 1);
    restart(0, "But my angel");

    player.answer({"He hates bread"});
    player.readUntilAsked();
    restart(1, "Have we quite finished");
    EXPECT_THAT(score(), Pair(0, 1)) << "a restart does not undo a miss";

    player.answer({"He needs no stool"});
    player.answer({"card002_evi_005"});
    player.readUntil("seven flowers");
    // The last round has brought the hits from 3 to 4, yet the case is not finished, so the
    // restart below must return to 3.
    EXPECT_EQ(heartHits(), hitsThatBreak);
    restart(3, "Have we quite finished");
    // The break before the kill may still be in the log, and the helper accepts only one. The
    // score then ends at one miss and two right answers, 2 of 3, so the repeated round is not
    // counted twice.
    player.takeSounds();
    EXPECT_THAT(winByBreakingTheHeart(), Pair(2, 3));

    player.killAndRestart();
    comeBackToBattle();
    EXPECT_THAT(player.waitForPage(), testing::StartsWith("Twice the size"));
}

} // namespace
} // namespace casebook::test
