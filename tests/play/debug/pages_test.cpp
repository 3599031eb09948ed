/*
 * Presses rows on the debug menu's pages and compares three places: the text of the row, the live
 * game objects, and the store. Some pages write to the store with the press, while the card pages
 * change objects that reach it with the next save. A row shows its new text a frame later, so the
 * checks of rows wait first. Presses within a test build on each other, and reordering them
 * changes the expected values.
 */
#include "deduction/cards/card_setting.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/timer.h"
#include "frame/sound/common_snd_player.h"
#include "platform/store/current_store.h"
#include "play/players/developer.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

using platform::store;
using testing::ElementsAre;

class DebugPages : public DebugGameTest {
protected:
    /// A press shows on its row a frame later.
    void expectRow(std::string_view text) {
        player.waitFrames();
        EXPECT_TRUE(player.reads(text)) << text;
    }

    void beginCase(int id) {
        player.startCase(id);
        player.waitForPage();
    }

    // The ids come in ascending order, so ElementsAre can compare them with a plain list, and an
    // unexpected flag fails the test as a missing one does.
    static std::vector<int> flagsOn() {
        std::vector<int> ids;
        for (int id = 0; id < SaveMysteryData::FlagCount; ++id) {
            if (currentMystery()->isFlagOn(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST_F(DebugPages, FlagPageWaitsForACaseAndThenStoresEachPressAtOnce) {
    player.reachTitle();
    player.openPage({"Case", "Flag"});
    // At the title no case is loaded, so neither press may change what the rows show.
    player.pressRow("Flg");
    player.pressRightOf("FlagID");
    expectRow("Flg       : False");
    expectRow("FlagID    : 0");
    player.closeMenu();

    player.restart();
    beginCase(0);
    player.openPage({"Case", "Flag"});
    player.pressRightOf("FlagID");
    player.pressRow("HighSpeed");
    player.pressRightOf("FlagID");
    player.pressRow("Flg");
    // The first press leads to id 1, and the one at high speed adds 100. Flag 101 lies in the word
    // that begins at flag 96, as bit 101 - 96 = 5, so the stored number is 32.
    EXPECT_EQ(store().getInt("F00000003000"), 1 << (101 - 96));
    player.shot("debug_flag");

    // The row shows a copy, which only another id renews.
    currentMystery()->setFlag(101, false);
    currentMystery()->setFlag(511, true);
    expectRow("Flg       : True");
    // From 101 the presses lead to 201, 301, 401 and 501, and the fifth stops at 511 instead of
    // 601. Arriving there reads the flag anew, which was set behind the page's back.
    for (int press = 0; press < 5; ++press) {
        player.pressRightOf("FlagID");
    }
    expectRow("FlagID    : 511");
    expectRow("Flg       : True");
}

TEST_F(DebugPages, APressReachesTheStoreUnderItsOwnKey) {
    struct Press {
        std::vector<std::string> page;
        std::string row;
        /// -1 and 1 are the side buttons.
        int button;
        std::string key;
        int stored;
    };
    // The rows share one store and run in this order. "Rank" expects 0b101 | 1 << 11 = 2053
    // because the bits from "AllClear" are still there, and the second press on "Start State"
    // begins at the state that the first one stored.
    const std::vector<Press> presses{
        {{"Save", "Release Version"}, "Release Version :", 1, "RV", 1},
        {{"Save", "Slot"}, "Play Time Hour", 1, "PHour000", 1},
        {{"Save", "Slot"}, "Mystery Select ID", 1, "LastSelectMystery000", 0},
        {{"Save", "GlobalFlag"}, "Flg", 0, "GF00000000", 1},
        {{"Save", "AllEnvData"}, "AllClear", 0, "MDE001000", 0b101},
        {{"Save", "Mystery Env"}, "Focus FileNo", 1, "MDE001000", 0b101},
        {{"Save", "Mystery Env"}, "Rank", 1, "MDE001000", 0b101 | 1 << 11},
        {{"Case", "MissFlag"}, "Flg", 0, "AF00000000000", 1},
        {{"Case", "MarkerFlag"}, "Flg", 0, "MLF000000000000", 1},
        {{"Case", "MysteryData"}, "Start State", -1, "MD000000", 1 | int(eMainState::Question) << 1},
        {{"Case", "MysteryData"}, "Start State", -1, "MD000000", 1 | int(eMainState::Spot) << 1},
        {{"Case", "MysteryData"}, "Pro2 Collect", 0, "EMD1000000", 0},
        {{"Case", "MysteryData"}, "Answer Num", 1, "EMD1000000", 1 << 8},
        {{"Case", "MysteryData"}, "Break Num", 1, "EMD2000000", 1},
    };
    beginCase(0);
    for (const Press& press : presses) {
        player.openPage(press.page);
        player.tap(Target::widget(press.row, press.button));
        EXPECT_EQ(store().getInt(press.key), press.stored) << press.row;
    }
    player.shot("debug_mystery_data");
    player.resizeWindow({480, 320});
    player.waitFrames(2);
    player.shot("debug_mystery_data_small");
}

TEST_F(DebugPages, SlotPageGoesRoundTheListedMysteries) {
    player.reachTitle();
    player.openPage({"Save", "Slot"});
    // Two mysteries are listed, so a second step in either direction comes back to 0.
    for (const auto [button, selected] : {std::pair{1, 1}, {1, 0}, {-1, 1}, {-1, 0}}) {
        player.tap(Target::widget("Mystery Select ID", button));
        EXPECT_EQ(store().getInt("LastSelectMystery000", -1), selected);
    }

    // With the list empty, a press has nowhere to go and the selection stays at 0.
    SaveDataMediator::Instance()->getCurrentSlotData().clearEnvData();
    player.pressRightOf("Mystery Select ID");
    expectRow("Mystery Select ID : 0");
    player.openPage({"Save", "Mystery Env"});
    expectRow("No Save Data");
}

TEST_F(DebugPages, CardPagesChangeWhatTheNextSaveStores) {
    beginCase(0);
    // Saves before it reads, since the card pages leave the store alone until then. The key is the
    // card's name with "000" after it.
    const auto savedWord = [](const std::string& card) {
        SaveDataMediator::Instance()->saveProgress();
        return store().getInt(card + "000");
    };
    constexpr int owned = 1;

    player.openPage({"Case", "Card"});
    // Steps from the first card to card001_sus_001, which the checks below ask for.
    player.pressRightOf("card001_vic_001");
    player.pressRightOf("Owning");
    // Six presses end at level 5, which is 0b101. Its two low bits are 01, and placed from bit 2
    // on they give 1 << 2 = 4.
    for (int press = 0; press < 6; ++press) {
        player.pressRightOf("TextLv");
    }
    expectRow("TextLv    : 5");
    EXPECT_TRUE(currentMystery()->ownsCard("card001_sus_001"));
    EXPECT_EQ(savedWord("card001_sus_001"), 1 << 2) << "the level's two low bits, and not the owned bit";
    player.shot("debug_card");

    const auto card = MainSetting::getCards().front();
    player.openPage({"Live", "Card"});
    player.pressRightOf("Owning");
    player.pressRightOf("TitleLv");
    EXPECT_TRUE(card->isOwning());
    // The press has changed the card in play, but its word is still 0 until the save, which then
    // writes 1 | 1 << 4 = 17.
    EXPECT_EQ(store().getInt(card->name() + "000"), 0);
    EXPECT_EQ(savedWord(card->name()), owned | 1 << 4);

    player.openPage({"Case", "AllCard"});
    player.pressRightOf("AllOwning");
    EXPECT_TRUE(MainSetting::getCard("card001_evi_005")->isOwning());
    EXPECT_EQ(savedWord("card001_evi_005"), owned);
}

TEST_F(DebugPages, QuestionPagesSetTheFlagsOfTheTerms) {
    beginCase(0);
    player.openPage({"Live", "Question"});
    // Two steps, from question 000 past 101 to the one whose flags are tested.
    player.pressRightOf("inf001_ques_000");
    player.pressRightOf("inf001_ques_101");
    player.pressRow("LvUp");
    EXPECT_THAT(flagsOn(), ElementsAre(11));
    // Flag 11 from the level stays on, and clearing the question adds 3 and 12.
    player.pressLeftOf("Clear");
    EXPECT_THAT(flagsOn(), ElementsAre(3, 11, 12));
    expectRow("Lock      : False");

    player.pressRow("AllQuestion");
    player.pressRightOf("AllClear");
    // The flags of the first question remain, and those of the others, 6, 10 and 13, join them.
    EXPECT_THAT(flagsOn(), ElementsAre(3, 6, 10, 11, 12, 13));
    expectRow("AllUnLock : True");
}

TEST_F(DebugPages, VolumeIsHeardAndStoredAtOnce) {
    player.reachTitle();
    player.openPage({"Live", "Option"});
    player.pressRightOf("BGM Volume");
    player.pressLeftOf("SE  Volume");
    // One press moves a volume by 0.01, here up and down from 0.8.
    expectRow("BGM Volume : 0.81");
    EXPECT_FLOAT_EQ(player.volumeOf("title").value_or(0), 0.81f);
    EXPECT_FLOAT_EQ(CommonSndPlayer::Instance()->getVolumeMax(eAudio::SE), 0.79f);

    // The game is killed, so the values must have been stored by the presses themselves.
    player.killAndRestart();
    EXPECT_FLOAT_EQ(store().getFloat("BGMVolume"), 0.81f);
    EXPECT_FLOAT_EQ(store().getFloat("SEVolume"), 0.79f);
}

TEST_F(DebugPages, TimePagesSetTheLimitAndTheScaleAndWorkWhileTimeStandsStill) {
    beginCase(1);
    player.openPage({"Live", "Timer"});
    player.pressRightOf("Limit");
    EXPECT_EQ(MainSetting::getTimer()->getLimit(), 61);

    player.openPage({"Live", "Game"});
    // Takes the scale from 1 down to 0. The presses after it then have to work while the game's
    // time stands still.
    for (int press = 0; press < 11; ++press) {
        player.pressLeftOf("Time.Scale");
    }
    EXPECT_EQ(frameClock().timeScale(), 0);
    player.pressRow("Set Time.Scale Max");
    expectRow("Time.Scale : 99.99999");
    player.pressRow("Set Time.Scale Default");
    EXPECT_EQ(frameClock().timeScale(), 1);
}

} // namespace
} // namespace casebook::test
