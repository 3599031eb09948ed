/*
 * Checks the save slots, the options and the progress words of mysteries through first launch,
 * relaunch, deletion and sleep. The tests act through the mediator or the current game and compare
 * what the store then holds. Play time and dates follow the fixture's clock, which stands still
 * until a test changes now.
 */
#include "save_fixture.h"

#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery_id_converter.h"
#include "save/save_icon.h"

namespace casebook::test {
namespace {

using namespace std::chrono_literals;
using platform::Severity;
using platform::store;
using testing::ElementsAre;
using testing::Pair;

using Slots = SaveTest;

TEST_F(Slots, TheFirstRunWritesTheEditorsValuesAndNothingElse) {
    Values expected{{"ver", 7}, {"Initialized", 1}, {"FFB", 0}, {"BGMVolume", 0.5f}, {"SEVolume", 1.0f}};
    for (const std::string slot : {"000", "001", "002"}) {
        // A slot that is not in use has no SU key at all, and its last mystery is the scene's
        // initial 3.
        expected.insert(
            {{"LastSelectMystery" + slot, 3}, {"PHour" + slot, 0}, {"PMinute" + slot, 0}, {"PSecond" + slot, 0}});
    }
    EXPECT_EQ(wholeStore(), expected);

    std::vector<int> listed;
    mediator().getMysteryEnvDataKeys(listed, 2);
    // Mystery 3 is both free and in the pack, but is listed once.
    EXPECT_THAT(listed, ElementsAre(0, 3, 11));
}

TEST_F(Slots, AnotherFormatVersionWipesTheStore) {
    // Taken before anything is changed, so after the relaunch only the version may differ from it.
    Values fresh = wholeStore();
    mediator().saveSlotUseFlg(1);
    mediator().getSystemData().saveBGMVolume(0.25f);
    enterMystery(0, 1)->setDirtyFlg(true);

    restart(8);
    fresh["ver"] = 8;
    EXPECT_EQ(wholeStore(), fresh);
    EXPECT_FALSE(mediator().isUseSlot(1));
    EXPECT_EQ(mediator().getSystemData().Option.BGMVolume, 0.5f);
}

TEST_F(Slots, ASlotAndTheOptionsAreStoredUnderTheirKeysAndComeBack) {
    const Values written = changesOf([] {
        mediator().getSystemData().saveSEVolume(0.25f);
        mediator().getSystemData().saveFinishFirstBoot(true);
        mediator().saveReleaseVersion(2);
        mediator().saveSlotUseFlg(1);
        mediator().setSelectSaveSlot(1);
        currentGame().saveSelectMysteryID(11);
        currentGame().saveDate();
        currentGame().savePlayTime(2h + 3min + 4s);
        currentGame().getGlobalFlag().setFlag(33, true);
        currentGame().getGlobalFlag().setFlag(511, true);
        currentGame().saveGlobalFlag();
    });
    // Global flags are packed 32 to a word: 33 is bit 1 of word 1, and 511 is the sign bit of word
    // 15. Dates are stored as padded strings, play time as numbers.
    EXPECT_EQ(written, (Values{{"SEVolume", 0.25f},
                               {"FFB", 1},
                               {"RV", 2},
                               {"SU001", 1},
                               {"LastSelectMystery001", 11},
                               {"Year001", "2031"},
                               {"Month001", "03"},
                               {"Day001", "04"},
                               {"Hour001", "09"},
                               {"Minute001", "05"},
                               {"PHour001", 2},
                               {"PMinute001", 3},
                               {"PSecond001", 4},
                               {"GF00001001", 2},
                               {"GF00015001", INT_MIN}}));

    restart();
    EXPECT_EQ(mediator().getSystemData().Option.SEVolume, 0.25f);
    EXPECT_TRUE(mediator().getSystemData().FinishFirstBoot);
    EXPECT_FALSE(mediator().isReleaseVersionUp());
    // The selected slot is 0 again after a launch, so currentGame() below is not the game of slot
    // 1 and lacks its flags.
    EXPECT_EQ(mediator().getSelectSaveSlot(), 0);
    EXPECT_FALSE(mediator().isUseSlot(0));
    EXPECT_TRUE(mediator().isUseSlot(1));
    SaveGameData& game = *mediator().getGameData(1);
    EXPECT_EQ(game.getSelectMysteryID(), 11);
    EXPECT_EQ(game.getDateData().getMonth(), "03");
    EXPECT_EQ(game.getPlayTime().getMinute(), 3);
    EXPECT_TRUE(game.getGlobalFlag().isFlagOn(511));
    EXPECT_FALSE(currentGame().getGlobalFlag().isFlagOn(511));
}

TEST_F(Slots, DeletingOneLeavesTheOthersAlone) {
    for (const int slot : {0, 1}) {
        mediator().saveSlotUseFlg(slot);
        mediator().getMysteryEnvData(11, slot)->setClearFlg(true);
        SaveGameData& game = *mediator().getGameData(slot);
        game.saveSelectMysteryID(0);
        game.savePlayTime(1h);
        game.getGlobalFlag().setFlag(0, true);
        game.saveGlobalFlag();
    }
    // Only values that really change are listed; PMinute001 was 0 already. The SU key is removed
    // and not set to 0, which changesOf() cannot show, hence the look-ups below.
    EXPECT_EQ(changesOf([] { mediator().deleteSlot(1); }),
              (Values{{"LastSelectMystery001", 3}, {"PHour001", 0}, {"GF00000001", 0}, {"MDE011001", 0}}));
    EXPECT_FALSE(store().hasKey("SU001"));
    EXPECT_TRUE(store().hasKey("SU000"));
    EXPECT_FALSE(mediator().getMysteryEnvData(11, 1)->IsClear);
}

TEST_F(Slots, AnIndexOutOfRangeIsLoggedAndChangesNothing) {
    takeReports(Severity::Warning);
    // The slots are 0 to 2, so these are the nearest indices outside on either side.
    for (const int slot : {-1, 3}) {
        EXPECT_EQ(writesOf([&] { mediator().saveSlotUseFlg(slot), mediator().deleteSlot(slot); }), 0);
        mediator().setSelectSaveSlot(slot);
        EXPECT_EQ(mediator().getSelectSaveSlot(), 0);
        EXPECT_EQ(mediator().getSelectMysteryID(slot), -1);
        EXPECT_EQ(mediator().getMysteryEnvData(0, slot), nullptr);
        EXPECT_THAT(takeReports(Severity::Warning), testing::Each(format("Over Save Slot Index : {}", slot)));
    }
}

TEST_F(Slots, EachMarkOfAMysteryHasItsBitAndIsWrittenAtOnce) {
    using Env = SaveMysteryEnvData;
    const std::tuple<void (Env::*)(bool), bool Env::*, int> marks[] = {
        {&Env::setClearFlg, &Env::IsClear, 0x01},          {&Env::setNewClearFlg, &Env::IsNewClear, 0x02},
        {&Env::setAppearFlg, &Env::IsAppear, 0x04},        {&Env::setPlayingFlg, &Env::IsPlaying, 0x08},
        {&Env::setOnePlayedFlg, &Env::IsOncePlayed, 0x10}, {&Env::setArriveQuestionFlg, &Env::IsArriveQuestion, 0x20},
        {&Env::setUnLockFlg, &Env::IsUnLock, 0x40},
    };
    // Each pass ends by taking its mark off again, so the word of the next pass holds a single
    // bit.
    for (const auto& [set, mirror, word] : marks) {
        Env& env = *mediator().getMysteryEnvData(11, 2);
        (env.*set)(true);
        EXPECT_EQ(store().getInt("MDE011002"), word);
        EXPECT_EQ(writesOf([&] { (env.*set)(true); }), 0);

        // A separate record reads the store itself, so the mark cannot come from the mediator's
        // copy.
        Env reloaded;
        reloaded.initSaveData(11, 2);
        EXPECT_TRUE(reloaded.*mirror);
        (env.*set)(false);
    }
}

TEST_F(Slots, ARankReachesTheStoreOnlyWhenItIsSaved) {
    const auto env = mediator().getMysteryEnvData(0, 0);
    // With false the rank stays in memory, and even the clear mark, which writes the same word,
    // does not take it along. In 0x2301 below, AA is 4 from bit 11, A is 3 from bit 8, and clear
    // is bit 0.
    env->setRank(eRank::AA, false);
    env->setClearFlg(true);
    EXPECT_EQ(store().getInt("MDE000000"), 0x0001);
    env->setRank(eRank::AA, true);
    env->setPrevRank(eRank::A, true);
    EXPECT_EQ(store().getInt("MDE000000"), 0x2301);
}

TEST_F(Slots, RestartingAMysteryKeepsWhatEarlierPlaysHaveWon) {
    // Every bit is set but the ranks', which are A and AA.
    store().setInt("MDE000000", static_cast<int>(0xffffe3ffU));
    // The word was written straight to the store, so the records have to be loaded again to see
    // it.
    restart();
    const auto env = mediator().getMysteryEnvData(0, 0);
    // Clear, appear, once played and unlocked stay as 0x55, and both ranks as 0x2300. New clear,
    // playing, arrive question and the bits above the ranks are dropped.
    env->resetSaveData(false);
    EXPECT_EQ(store().getInt("MDE000000"), 0x2355);
    EXPECT_FALSE(env->IsPlaying);
    EXPECT_EQ(env->PrevRank, eRank::A);
    EXPECT_EQ(env->Rank, eRank::AA);
}

TEST_F(Slots, ANewSlotThatLacksAPackMysterysRecordSaysSoAndListsTheOthers) {
    SaveSlotData& slot = mediator().getCurrentSlotData();
    // Leaves the slot with a record for 11 alone, so the pack's mystery 3 has none when the event
    // creates the slot.
    slot.clearEnvData();
    slot.createEnvData(11);
    playList("[{EventCreateSaveSlot: {}}]");
    EXPECT_TRUE(slot.isUse());
    EXPECT_TRUE(slot.getMysteryEnvData(11)->IsAppear);
    EXPECT_THAT(takeReports(Severity::Fault), ElementsAre("save slot 0 has no record of mystery 3"));
}

TEST_F(Slots, PlayTimeCarriesAddsWholeDaysAndIgnoresAClockSetBack) {
    // Each span is added to 0:59:58. Five seconds carry over to 1:00:03, 49:01:01 gives 50:00:59
    // because hours do not wrap at a day, and a negative span adds nothing.
    const std::pair<std::chrono::seconds, std::array<int, 3>> cases[] = {
        {5s, {1, 0, 3}}, {49h + 1min + 1s, {50, 0, 59}}, {-90s, {0, 59, 58}}};
    for (const auto& [span, expected] : cases) {
        currentGame().getPlayTime().dbgForceSave(0, 0, 59, 58);
        mediator().countStartPlayTime();
        now += span;
        mediator().savePlayTime();
        EXPECT_EQ((std::array{store().getInt("PHour000"), store().getInt("PMinute000"), store().getInt("PSecond000")}),
                  expected);
    }
}

TEST_F(Slots, TheBackgroundPausesPlayTimeAndCountsASleepInAMystery) {
    const auto sleepFor = [this](std::chrono::seconds span) {
        engine->setInBackground(true);
        runFrames();
        now += span;
        engine->setInBackground(false);
        runFrames();
    };
    // Outside a mystery a sleep writes nothing, but the clock still moves on to 09:06, which the
    // stored minute shows later.
    EXPECT_EQ(writesOf([&] { sleepFor(1min); }), 0);

    enterMystery(0, 0);
    mediator().countStartPlayTime();
    now += 10s;
    sleepFor(1h);
    EXPECT_EQ(store().getInt("PSecond000"), 10);
    // The sleep count starts at bit 5 of this word, so the value means one sleep and no breaks.
    EXPECT_EQ(store().getInt("EMD2000000"), 1 << 5);
    EXPECT_EQ(store().getString("Minute000"), "06");

    // Waking starts the count again, so 10 and 7 seconds make 17 and the hour asleep is left out.
    // The first save ends the count, so without another countStartPlayTime() the last 7 seconds
    // are not added.
    now += 7s;
    mediator().savePlayTime();
    now += 7s;
    mediator().savePlayTime();
    EXPECT_EQ(store().getInt("PHour000"), 0);
    EXPECT_EQ(store().getInt("PSecond000"), 17);
}

TEST_F(Slots, TheIconShowsAfterAWriteExceptInThePrologueAndTheTimedSearch) {
    const auto record = enterMystery(0, 0);
    const auto iconShowsAfterSetting = [&](int flag) {
        record->setFlag(flag, true);
        record->updateAllData();
        return SaveIcon::Instance()->object().isActive();
    };
    EXPECT_FALSE(iconShowsAfterSetting(1));
    MainStateMng::setState(eMainState::Spot);
    MainStateMng::setSerchCriminalMode(true);
    EXPECT_FALSE(iconShowsAfterSetting(2));
    MainStateMng::setSerchCriminalMode(false);
    // Flag 2 was already stored during the timed search, so nothing is written and no icon comes
    // up. Flag 3 is new and does cause a write.
    EXPECT_FALSE(iconShowsAfterSetting(2));
    EXPECT_TRUE(iconShowsAfterSetting(3));

    runSeconds(0.4);
    EXPECT_TRUE(SaveIcon::Instance()->IsShow());
    runSeconds(0.2);
    EXPECT_FALSE(SaveIcon::Instance()->object().isActive());
}

TEST_F(Slots, FileNumbersFollowTheLastRowOfAMysteryAndDefaultToTheId) {
    loadScene("- MysteryIDConverter: {Table: [{MysteryID: 4, No: 1}, {MysteryID: 5, No: 2}, {MysteryID: 4, No: 2}]}");
    const auto converter = MysteryIDConverter::Instance();
    // The last row of mystery 4 wins, so it has file 2 and nothing has file 1; the look-ups of 9
    // and 1 then return the number given. Mysteries 4 and 5 share file 2, and the reverse look-up
    // gives 4.
    EXPECT_EQ(converter->getFileID(4), 2);
    EXPECT_EQ(converter->getFileID(9), 9);
    EXPECT_EQ(converter->getMysteryID(2), 4);
    EXPECT_EQ(converter->getMysteryID(1), 1);

    // The look-ups go by what the table was when the converter came up.
    converter->Table.clear();
    EXPECT_THAT(converter->ConvDic, ElementsAre(Pair(4, 2), Pair(5, 2)));
    EXPECT_EQ(converter->getFileID(4), 2);
    EXPECT_EQ(converter->getMysteryID(2), 4);
}

} // namespace
} // namespace casebook::test
