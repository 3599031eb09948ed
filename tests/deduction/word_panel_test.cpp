/*
 * Tests the panel on which the player marks words as an answer. offerWords() opens it for a given
 * number of marks, taps change them, marks() reads them back as a string, and close() hides the
 * panel with or without forgetting them. The facade keeps the marks between two openings, which
 * the later tests rely on.
 */
#include "support/widget_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;

class WordPanel : public WidgetFixture {
protected:
    void SetUp() override { startQuestionMode(); }

    // The list ends in -1 and has five entries, as many as marks() draws; the fifth is never
    // marked in these tests.
    void offerWords(int needed) {
        facade().startSelectAnswerWord(TalkParam::eSelectAnswerWord::Four, std::array{1, 40, 1, 40, -1});
        facade().setUserSelectNum(needed);
        finish(facade().endSelectAnswerWord());
    }

    void close(bool clearsMarks) {
        facade().finishSelectAnswerWord();
        finish(facade().QuestionAnswerWordEndHidden(clearsMarks));
    }

    /// As in "x.x..".
    static std::string marks() {
        std::string drawn;
        for (const bool isMarked : facade().getSelectAnswerWordResult()) {
            drawn += isMarked ? 'x' : '.';
        }
        return drawn;
    }
};

TEST_F(WordPanel, ASingleMarkMovesToTheTappedWord) {
    offerWords(1);
    player.takeSounds();
    EXPECT_FALSE(player.canTap("decide"));
    player.tap("select1");
    // With one mark needed, the second tap takes the mark away from select1. That makes a single
    // "on" and no "off", hence three sounds for the three taps.
    player.tap("select2");
    EXPECT_EQ(marks(), ".x...");
    EXPECT_EQ(facade().getSelectAnswerWordMessageInfo()->text, "Quit?");
    EXPECT_TRUE(player.canTap("decide"));

    player.tap("select2");
    EXPECT_EQ(marks(), ".....");
    EXPECT_FALSE(player.canTap("decide"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("on", "on", "off"));
}

TEST_F(WordPanel, TheLastOfSeveralMarksShutsTheOtherWords) {
    offerWords(2);
    player.tap("select1");
    EXPECT_FALSE(player.canTap("decide"));
    player.tap("select3");
    // Both marks are in use, so this tap must change nothing.
    player.tapOver("select4");
    EXPECT_EQ(marks(), "x.x..");

    // Taking one mark off opens the other words again, which lets select4 be marked next.
    player.tap("select1");
    player.tap("select4");
    EXPECT_EQ(marks(), "..xx.");
    player.tap("decide");
    EXPECT_TRUE(facade().isDecideSelectAnswer());

    // Forgets the marks and, as the next opening shows, the decision too.
    close(true);
    EXPECT_EQ(facade().getUserChoiceNum(), 0);
    offerWords(1);
    EXPECT_FALSE(facade().isDecideSelectAnswer());
    player.tap("select2");
    EXPECT_EQ(marks(), ".x...");
}

TEST_F(WordPanel, ARepeatedQuestionFindsItsMarksBackInTheirPlaces) {
    offerWords(2);
    player.tap("select1");
    player.tap("select4");
    // Noted before the words are bunched, to prove later that select4 returns to its own place.
    const Vec2 place = player.waitFor("select4");
    facade().setShowSelectAnswerWord(facade().getSelectAnswerWordResult());
    // Moves the marked words onto one position and hides the unmarked ones.
    finish(facade().bunchSelectAnswerWord());
    EXPECT_FALSE(player.sees("select2"));
    EXPECT_EQ(object("select1")->position(), object("select4")->position());

    close(false);
    EXPECT_EQ(facade().getUserChoiceNum(), 2);
    // Two marks are needed and two were kept, so "decide" can be tapped straight away.
    offerWords(2);
    EXPECT_EQ(marks(), "x..x.");
    EXPECT_EQ(player.waitFor("select4"), place);
    EXPECT_TRUE(player.sees("select2"));
    EXPECT_TRUE(player.canTap("decide"));
}

} // namespace
} // namespace casebook::test
