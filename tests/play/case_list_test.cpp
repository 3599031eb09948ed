/*
 * Checks the list of cases behind a save slot: which cases are locked, how a solved one is
 * stamped, and what the start menu offers. Each test begins at the slots and writes the progress
 * it needs into the save before it opens one, so that the list is built from that progress.
 * Afterwards the same records are read to see what the taps have changed.
 */
#include "play/players/detective.h"

#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook::test {
namespace {

using testing::Contains;

class CaseList : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachSlots();
    }

    static SaveMysteryEnvData& progressOf(int id) { return *SaveDataMediator::Instance()->getMysteryEnvData(id, 0); }

    /// Leaves the first case as its evaluation does.
    static void solveFirstCase(eRank shown, eRank won) {
        SaveMysteryEnvData& progress = progressOf(0);
        // Has to come before the clear flag is set, since it reads the old value. A first solution
        // gives true and a repeated one false; in the other order it would be false each time.
        progress.setNewClearFlg(!progress.IsClear);
        progress.setClearFlg(true);
        // The list moves from the shown rank to the won one, and afterwards the two are equal.
        progress.setPrevRank(shown, true);
        progress.setRank(won, true);
    }

    void expectTheCaseToStart() {
        // There is no current mystery while the list is open, so one appearing means that a case
        // has been started.
        player.waitUntil("the case starts", [] { return currentMystery() != nullptr; });
    }
};

TEST_F(CaseList, TheSecondCaseIsLockedAndIgnoresTaps) {
    player.openSlot(0);
    EXPECT_TRUE(player.volumeOf("case_list"));
    EXPECT_FALSE(player.volumeOf("title"));
    player.shot("cases_new");

    player.scrollTo("mystery_002");
    player.tap("mystery_002");
    player.wait(1);
    EXPECT_FALSE(player.sees("start_menu/select_menu_02"));
    // The ignored tap must not move the selection either, which stays on the first case.
    EXPECT_EQ(currentGame().getSelectMysteryID(), 0);
    player.shot("cases_locked");

    player.pickCase(0);
    EXPECT_FALSE(player.canTap("start_menu/select_menu_03"));
    player.shot("cases_start_menu");
    // This button closes the start menu without starting anything, so the case has to be picked
    // again.
    player.tap("start_menu/select_menu_04");
    player.pickCase(0);
    player.tap("start_menu/select_menu_02");
    expectTheCaseToStart();
}

TEST_F(CaseList, ASolvedCaseIsStampedAndUnlocksTheNextOnce) {
    solveFirstCase(eRank::Invalid, eRank::B);
    player.tap("slot_1");
    player.tap("slot_menu/select_menu_02");
    player.waitForText("Case files");
    // The list is already open here, but the stamp comes a little later. This look in between
    // proves that it is added before the player's eyes.
    player.wait(0.6);
    EXPECT_FALSE(player.reads("SOLVED"));
    player.waitForText("has been unlocked");
    EXPECT_TRUE(player.reads("SOLVED"));
    EXPECT_TRUE(player.sees("mystery_001/clear_rank1/rosette"));
    // The list's music is silent during the announcement and is back once a start menu can be
    // opened.
    EXPECT_FALSE(player.volumeOf("case_list"));
    player.wait(1);
    player.shot("cases_solved");
    player.tapScreen();

    player.waitFor("back_to_slots");
    player.tap("mystery_002");
    player.waitFor("start_menu/select_menu_02");
    EXPECT_TRUE(player.volumeOf("case_list"));
    player.shot("cases_unlocked");

    player.killAndRestart();
    player.reachSlots();
    player.takeSounds();
    player.openSlot(0);
    // The stamp and the unlocking have been shown once, and not even a kill brings them back.
    // Their sounds would give them away.
    EXPECT_THAT(player.takeSounds(), testing::Not(Contains(testing::AnyOf("rank", "new_case"))));
    EXPECT_EQ(currentGame().getSelectMysteryID(), 1);
    EXPECT_EQ(progressOf(0).PrevRank, eRank::B);
}

TEST_F(CaseList, ABetterRankReplacesTheOldOne) {
    // Marked as solved beforehand, so that the helper sees a repeated solution and only the rank
    // is new.
    progressOf(0).setClearFlg(true);
    progressOf(1).setUnLockFlg(true);
    solveFirstCase(eRank::C, eRank::AA);
    player.tap("slot_1");
    player.tap("slot_menu/select_menu_02");
    player.waitUntil("the old rank shows", [this] { return player.sees("clear_rank0/rosette"); });

    player.waitFor("back_to_slots");
    EXPECT_TRUE(player.sees("mystery_001/clear_rank3/rosette"));
    // Asks whether the object exists, not whether it is visible: the rosette for C must be gone
    // once the one for AA stands in its place.
    EXPECT_FALSE(findObject("clear_rank0"));
    EXPECT_EQ(progressOf(0).PrevRank, eRank::AA);
    player.shot("cases_better_rank");
}

TEST_F(CaseList, ACaseInProgressIsRestartedOnlyAfterAYes) {
    progressOf(0).setClearFlg(true);
    progressOf(0).setPlayingFlg(true);
    progressOf(1).setUnLockFlg(true);
    player.openSlot(0);

    // The Continue button follows the case that is picked.
    player.pickCase(1);
    EXPECT_FALSE(player.canTap("start_menu/select_menu_03"));
    player.tap("start_menu/select_menu_04");
    player.pickCase(0);
    EXPECT_TRUE(player.canTap("start_menu/select_menu_03"));
    player.shot("cases_in_progress");

    player.tap("start_menu/select_menu_02");
    player.waitFor("no");
    player.shot("cases_restart_question");
    player.tap("no");
    player.pickCase(0);
    EXPECT_TRUE(progressOf(0).IsPlaying);

    player.tap("start_menu/select_menu_02");
    player.tap("yes");
    expectTheCaseToStart();
    // Starting afresh ends the old progress, but the case stays solved.
    EXPECT_FALSE(progressOf(0).IsPlaying);
    EXPECT_TRUE(progressOf(0).IsClear);
}

TEST_F(CaseList, ContinuingACaseKeepsItInProgress) {
    progressOf(0).setPlayingFlg(true);
    player.openSlot(0);
    player.pickCase(0);
    player.tap("start_menu/select_menu_03");
    expectTheCaseToStart();
    EXPECT_TRUE(progressOf(0).IsPlaying);
}

} // namespace
} // namespace casebook::test
