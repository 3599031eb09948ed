/*
 * Plays the first case's question board, where questions appear as evidence is found, are answered
 * with words or cards, and may be left open. Some tests go to the board by hand; another lets a
 * walkthrough play on until a condition holds and then takes over. Whatever happened in a
 * question, the tests read on until the board takes touches again before they tap it.
 */
#include "play/players/walkthrough.h"

#include "platform/motion/clip_player.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

class QuestionBoard : public GameTest {
protected:
    // Works on the fixture's own player, so the walkthrough and the test can take turns in one
    // running game.
    Walkthrough walkthrough{player, 0};

    // Returning to the board may bring talk with it, so pages are read until the way back to the
    // spot can be tapped.
    void readBackToBoard() {
        player.readUntil("the board takes touches", [this] { return player.canTap("back_to_spot"); });
        player.waitFor("menu_tab");
    }

    // Waits for the question to be asked, then leaves it without deciding on an answer.
    void leaveQuestion() {
        player.readUntilAsked();
        player.tap("return_icon");
        player.tap("select_window/yes");
        readBackToBoard();
    }
};

TEST_F(QuestionBoard, ShowsOnlyWhatTheEvidenceHasRaised) {
    player.reachSpot();
    player.tap("question_icon");
    readBackToBoard();
    player.shot("board_new");
    EXPECT_TRUE(player.canTap("inf001_ques_101/mystery"));
    EXPECT_FALSE(player.sees("inf001_ques_102/mystery"));

    player.tap("inf001_ques_101/mystery");
    player.readUntilAsked();
    player.choose({"Invited to tea"});
    player.shot("board_word_question");
    player.answer({"Invited to tea"});
    readBackToBoard();
    EXPECT_TRUE(player.reads("As a guest"));

    // Neither an answered question nor the unknown culprit leads anywhere.
    player.takeSounds();
    player.tap("inf001_ques_101/mystery");
    player.tap("inf001_ques_000/mystery");
    player.wait(1);
    // Two taps but a single sound: only one of the two icons refuses aloud, and the other stays
    // silent.
    EXPECT_THAT(player.takeSounds(), testing::ElementsAre("refuse"));

    player.tap("back_to_spot");
    player.collectAllEvidence();
    player.chooseFromMenu("question");
    readBackToBoard();
    player.shot("board_all_questions");
    EXPECT_TRUE(player.canTap("inf001_ques_103/mystery"));

    player.tap("inf001_ques_102/mystery");
    player.readUntilAsked();
    player.choose({"card001_evi_002"});
    player.shot("board_card_question");
    player.answer({"card001_evi_002"});
    readBackToBoard();
    EXPECT_TRUE(player.reads("Then when"));
}

TEST_F(QuestionBoard, AQuestionThatLevelsUpAsksForNoTapUntilItsNextQuestionIsIn) {
    player.reachSpot();
    player.collectAllEvidence();
    player.chooseFromMenu("question");
    readBackToBoard();
    player.tap("inf001_ques_102/mystery");
    player.readUntilAsked();
    player.answer({"card001_evi_002"});

    // From the end of its way out to the start of its way in, the tap word stays shrunk to nothing.
    const auto touch = findObject("inf001_ques_102")->child("touch");
    const auto clips = touch->get<platform::ClipPlayer>();
    // These two only ever turn true, so they split the checks into before, during and after the
    // gap between the clips. A touch_in seen before the way out does not count as the return.
    bool hasLeft = false;
    bool isBack = false;
    float largest = 0;
    player.readUntil("the next question is in", [&] {
        hasLeft = hasLeft || clips->isPlaying("touch_out");
        isBack = isBack || (hasLeft && clips->isPlaying("touch_in"));
        // Sizes are sampled only in the gap, as the clips themselves may scale the word. Keeping
        // the largest means that one frame above zero fails the test.
        if (hasLeft && !isBack && !clips->isPlaying("touch_out")) {
            largest = std::max(largest, touch->localScale().x);
        }
        return isBack && !clips->isPlaying("touch_in");
    });
    EXPECT_EQ(largest, 0);
    EXPECT_TRUE(player.reads("Then when"));
}

TEST_F(QuestionBoard, QuestionsAndTheAccusationCanBePutOffAtNoCost) {
    walkthrough.playUntil("a question is asked", [this] { return player.isAsked(); });
    player.choose({"Down the chimney"});
    player.tap("return_icon");
    player.tap("select_window/no");
    leaveQuestion();
    // A word had been chosen when the question was left, but choosing alone does not count as an
    // answer.
    EXPECT_EQ(currentMystery()->AnswerNum, 0);

    walkthrough.playUntil("the culprit can be accused", [this] { return player.canTap("board/touch_icon"); });
    player.shot("board_solved");
    player.tap("board/touch_icon");
    player.waitFor("select_window/no");
    player.shot("board_ready");
    player.tap("select_window/no");
    readBackToBoard();

    player.tap("board/touch_icon");
    player.tap("select_window/yes");
    leaveQuestion();
    // The walkthrough has answered four questions by now. Declining the accusation and leaving it
    // once opened have added nothing, and the accusation itself makes the fifth below.
    EXPECT_EQ(currentMystery()->AnswerNum, 4);

    walkthrough.playUntil("the battle begins", [] { return bool(findObject("main_battle")); });
    EXPECT_EQ(currentMystery()->AnswerNum, 5);
    EXPECT_EQ(currentMystery()->CollectNum, 5);
}

} // namespace
} // namespace casebook::test
