/*
 * Checks that save slots keep their contents across restarts and that deleting one touches no
 * other. The tests work through the shelf and its menu, then compare the screen with what the save
 * reports. Names on the screen count from 1 and the save counts from 0, so slot_2 is slot 1 in the
 * save.
 */
#include "play/players/detective.h"

#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

class SaveSlots : public GameTest {
protected:
    static std::array<bool, 3> slotsInUse() {
        const auto saves = SaveDataMediator::Instance();
        return {saves->isUseSlot(0), saves->isUseSlot(1), saves->isUseSlot(2)};
    }
};

TEST_F(SaveSlots, ANewOneSurvivesARestartWithItsDateAndPlayTime) {
    player.reachSlots();
    player.shot("slots_blank");
    player.tap("slot_2");
    player.waitFor("slot_menu/select_menu_02");
    EXPECT_TRUE(player.reads("Begin a new"));
    // A blank slot offers nothing to delete.
    EXPECT_FALSE(player.canTap("slot_menu/select_menu_04"));
    EXPECT_FALSE(player.canTap("slot_1"));
    player.wait(0.2);
    player.shot("slots_menu_new");
    player.tap("slot_menu/select_menu_02");
    player.waitFor("back_to_slots");
    player.wait(60);
    // The hour in the background must not count as play time. The two waits of 60 seconds make the
    // "000:02" expected below.
    player.goToBackground(3600);
    player.wait(60);

    player.restart();
    player.reachSlots();
    player.shot("slots_in_use");
    EXPECT_EQ(slotsInUse(), (std::array{false, true, false}));
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"2024/03/14", "10:00", "000:02", "00"}));

    player.tap("slot_2");
    player.waitFor("slot_menu/select_menu_04");
    EXPECT_TRUE(player.reads("Carry on"));
    player.wait(0.2);
    player.shot("slots_menu_used");
}

TEST_F(SaveSlots, DeletingOneAsksFirstAndLeavesTheOthersAlone) {
    player.reachSlots();
    // Fills all three slots, so that a deletion that hits the wrong one shows up.
    for (const int slot : {0, 1, 2}) {
        player.openSlot(slot);
        player.tap("back_to_slots");
    }
    player.tap("slot_2");
    player.tap("slot_menu/select_menu_04");
    player.waitFor("no");
    player.shot("slots_delete_question");
    player.tap("no");
    player.tap("slot_menu/select_menu_04");
    // Tested while the question is open for the second time: neither asking nor the earlier No has
    // deleted anything.
    EXPECT_EQ(slotsInUse(), (std::array{true, true, true}));

    player.tap("yes");
    player.waitForText("blank again");
    EXPECT_TRUE(player.reads("Blank"));
    player.wait(1);
    player.shot("slots_deleted");
    player.tapScreen();

    // The delete button follows the slot that is picked.
    player.tap("slot_2");
    player.tap("back_to_shelf");
    player.tap("slot_3");
    // The neighbour is still in use, so its menu offers deletion although the blank slot was
    // picked just before.
    player.waitFor("slot_menu/select_menu_04");
    player.tap("back_to_shelf");
    player.tap("back_to_title");
    player.waitFor("title_menu/start");

    // The deletion must already be stored by now, since the game is killed and not closed in the
    // ordinary way.
    player.killAndRestart();
    player.reachSlots();
    EXPECT_EQ(slotsInUse(), (std::array{true, false, true}));
}

} // namespace
} // namespace casebook::test
