/*
 * Checks how a question can be left, covered and interrupted without its choice going wrong. Most
 * tests start from a save at the first case's board and open a node there; the others meet the
 * card log in a talk or a battle. The recurring checks are that a covered button takes no touch
 * and that the choice is either kept or dropped as a whole.
 */
#include "deduction/questions/question_mode_top.h"
#include "play/battle_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;

constexpr auto wordNode = "inf001_ques_101/mystery";
constexpr auto cardNode = "inf001_ques_102/mystery";

/// The first case's board, with all the evidence found and nothing answered.
class QuestionMode : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The first case's finds in finds.cpp have the flags 1 to 6, so with 6 as the last one
        // nothing is left to search for.
        constexpr int lastEvidenceFlag = 6;
        saveAtBoard(0, lastEvidenceFlag);
        player.continueCase(0);
    }

    void ask(const Target& node) {
        player.tap(node);
        player.readUntilAsked();
    }

    // The same icon opens and closes the log. Waiting until it can be tapped again keeps a second
    // toggle from coming in the middle of the first.
    void toggleCardLog() {
        player.tap("card_icon");
        player.waitFor("card_icon");
    }

    static CardNames pickedCards() { return QuestionModeTop::instance()->getCardSelectList(); }
};

TEST_F(QuestionMode, TheReturnIconLeavesAQuestionUnansweredButOnlyForAYes) {
    for (const auto& [node, choice] : {std::pair{wordNode, "By the window"}, {cardNode, "card001_evi_003"}}) {
        SCOPED_TRACE(node);
        ask(node);
        player.choose({choice});
        // Declining several times over shows that the window and the buttons behind it recover
        // each time.
        for (int times = 0; times < 4; ++times) {
            player.tap("return_icon");
            player.waitFor("select_window/no");
            EXPECT_FALSE(player.canTap("decide") || player.canTap("card_icon") || player.canTap("TitleButton"));
            player.tap("select_window/no");
            player.waitFor("decide");
        }

        player.tap("return_icon");
        player.tap("select_window/yes");
        player.waitFor(node);
        EXPECT_FALSE(player.sees("decide") || player.sees("card_icon") || player.sees("return_icon"));
        // Leaving counts neither as a right answer nor as a wrong one.
        EXPECT_EQ(score(), std::pair(0, 0));

        ask(node);
        // The choice made before leaving is gone: none of the one needed is selected.
        EXPECT_TRUE(player.reads("0/1"));
        player.tap("return_icon");
        // Returns to the board, where the next round looks for its node.
        player.tap("select_window/yes");
    }
}

TEST_F(QuestionMode, TheCardLogOpensOverACardChoiceAndGivesItBack) {
    ask(cardNode);
    player.choose({"card001_evi_002"});
    toggleCardLog();
    EXPECT_TRUE(player.sees("card001_vic_001"));
    EXPECT_FALSE(player.canTap("decide") || player.canTap("return_icon"));
    // This tap lands on a card in the log and must not change the choice below, which is checked
    // once the log is closed.
    player.scrollTo("card001_evi_003");
    player.tap("card001_evi_003");

    toggleCardLog();
    EXPECT_FALSE(player.sees("card001_vic_001"));
    EXPECT_THAT(pickedCards(), ElementsAre("card001_evi_002"));
    player.tap("decide");
    player.waitForText("Brilliant!");
}

TEST_F(QuestionMode, NoTapReachesTheWordsThroughTheCardLog) {
    ask(wordNode);
    // The place is noted while the word can be seen, because the tap has to go to the same point
    // when the log covers it.
    const Vec2 word = player.waitFor("select1");
    toggleCardLog();
    player.tapAt(word);
    toggleCardLog();
    EXPECT_TRUE(player.reads("0/1"));
}

using CardLogInATalk = GameTest;

TEST_F(CardLogInATalk, HoldsThePageUntilItIsClosed) {
    player.startCase(0);
    player.readUntil("a card is given", [this] { return player.canTap("card_icon"); });
    // Kept for comparison: after the log has been open for a while and a tap has landed outside
    // the icon, the same page must still be waiting.
    const std::string page = player.waitForPage();
    player.tap("card_icon");
    player.waitFor("card_icon");
    player.tapAt({480, 40});
    player.wait(1);
    player.tap("card_icon");
    player.waitFor("card_icon");
    EXPECT_EQ(player.readPage(), page);
}

using CardLogInABattle = BattleTest;

TEST_F(CardLogInABattle, ThatThePauseHasCaughtOpeningIsClosedByAReturnToTheTitle) {
    enterBattle(0);
    player.answer({"The wrong hour"});
    player.readUntilAsked();
    // Noted beforehand, so that the tap can follow the one on TitleButton directly, by position
    // and without waiting for the icon.
    const auto cardIcon = player.waitFor("card_icon");
    player.tap("TitleButton");
    player.tapAt(cardIcon);
    player.tap("select_window/yes");

    comeBackToBattle();
    // Winning needs questions that can be answered, so a log left open from before the return
    // would show here.
    player.winBattle();
}

TEST_F(CardLogInABattle, IsClosedByAReturnToTheTitle) {
    enterBattle(0);
    player.answer({"The wrong hour"});
    player.readUntilAsked();
    // A card is picked and the log is fully open when the battle is left, unlike in the test
    // above, where the log is only just opening.
    player.choose({"card001_evi_004"});
    player.tap("card_icon");
    player.waitFor("card_icon");
    player.tap("TitleButton");
    player.tap("select_window/yes");

    comeBackToBattle();
    player.winBattle();
}

} // namespace
} // namespace casebook::test
