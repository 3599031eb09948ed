// Keeps "How to add a case" of docs/content.md true.

#include "play/players/detective.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::HasSubstr;
using testing::IsEmpty;

/// A development build, on a copy of the shipped content with the example laid over it.
class ExampleCase : public BasicPlayTest<Detective> {
protected:
    void SetUp() override {
        using enum std::filesystem::copy_options;
        // The order matters: the example is copied last, so `overwrite_existing` lets its files
        // replace shipped ones of the same name, while all other shipped files stay.
        for (const char* layer : {CASEBOOK_SOURCE_DIR "/content", CASEBOOK_SOURCE_DIR "/docs/example_case"}) {
            std::filesystem::copy(layer, options.contentFolder, recursive | overwrite_existing);
        }
        // Has to be set before the launch. Without a development build no errors are reported, and
        // the checks for empty reports at the end of the test would prove nothing.
        options.machine.isDevelopmentBuild = true;
        player.launch();
    }

    void begin() {
        player.reachSlots();
        player.openSlot(0);
        // Ids count from 0 and the names on screen from 1, so id 2 is "Case 003" and its entry is
        // "mystery_003".
        player.pickCase(2);
        EXPECT_TRUE(player.reads("Case 003"));
        player.shot("example_folder");
        player.tap("start_menu/select_menu_02");
        player.readUntilFreeInSpot();
        player.shot("example_room");
    }

    void search() {
        player.goToPoint("point_table");
        player.collect("obj003_evi_001");
        player.collect("obj003_evi_002");
        player.shot("example_table");
    }

    void lookThroughTheMenu() {
        player.chooseFromMenu("outline");
        player.waitForText("a prize batch");
        player.tap("back_to_case");
        player.chooseFromMenu("info");
        player.tap("hint");
        // `waitForPage` leaves the page up, so it can still be photographed; `readPage` then sends
        // it.
        EXPECT_THAT(player.waitForPage(), HasSubstr("stay for tea"));
        player.shot("example_hint");
        player.readPage();
        player.tap("back_to_case");
    }

    void accuse() {
        player.tap("question_icon");
        player.tap("inf003_ques_101/mystery");
        player.answer({"Invited to tea"});
        // Sends whatever talk follows the answer, and stops as soon as the board's icon takes a
        // tap.
        player.readUntil("the culprit can be accused", [this] { return player.canTap("board/touch_icon"); });
        player.shot("example_board");
        player.tap("board/touch_icon");
        player.tap("select_window/yes");
        player.answer({"card003_sus_002"});
    }

    // Gives two answers in a row. `answer` waits for a question itself, so no pages need to be
    // read between them.
    void winBattleAtTheSecondTry() {
        player.answer({"card003_evi_001"});
        player.answer({"card003_evi_002"});
        player.readUntil("I only wanted to know");
        player.shot("example_confession");
    }
};

TEST_F(ExampleCase, IsPlayedFromTheTitleToItsRankWithContentFilesAlone) {
    begin();
    search();
    lookThroughTheMenu();
    accuse();
    winBattleAtTheSecondTry();

    player.readUntil("She's sent a dozen");
    // The report has no words to wait for here, so its end is known by the button that leads on.
    player.readUntil("the report is complete", [this] { return player.canTap("way_on/continue"); });
    player.shot("example_rank");
    EXPECT_TRUE(player.reads("75.0%"));
    EXPECT_TRUE(player.sees("rank_B/rosette"));
    player.tap("way_on/continue");
    player.waitFor("back_to_slots");
    EXPECT_TRUE(player.sees("mystery_003/situation2")) << "the SOLVED stamp";

    EXPECT_THAT(takeReports(Severity::Error), IsEmpty());
    EXPECT_THAT(takeReports(Severity::Warning), IsEmpty());
    // Other reports of this severity may occur, so one text is ruled out instead of asking for an
    // empty list.
    EXPECT_THAT(takeReports(Severity::Info), testing::Not(testing::Contains(HasSubstr("Not Set Event Param ev"))));
}

} // namespace
} // namespace casebook::test
