/*
 * Plays event lists written in YAML and checks what they do to a mystery's marks, the current save
 * record, the play time and the first-boot mark. playList() runs a list to its end, so the store
 * and the log can be read right after it. In the save-changing event a Set field selects a mark
 * and its Is field gives the value, which is false when left out.
 */
#include "save_fixture.h"

#include "frame/events/block_all_icon.h"
#include "save/save_icon.h"

namespace casebook::test {
namespace {

using namespace std::chrono_literals;
using platform::Severity;
using platform::store;
using testing::Contains;

using SaveCommands = SaveTest;

TEST_F(SaveCommands, TheChecksBranchOnAMysterysMarks) {
    mediator().getMysteryEnvData(0, 0)->setAppearFlg(true);
    mediator().getCurrentMysteryEnvData()->setArriveQuestionFlg(true);
    // Marks that a check leaves out are compared as false, so mystery 0 alone fails because it has
    // appeared. Mystery 99 fails for want of a record. Each text leaves its mapping open, and the
    // events are appended to it below.
    const std::pair<std::string_view, bool> cases[] = {
        {"EventEnvDataCheck: {MysteryID: 0, IsAppear: true", true},
        {"EventEnvDataCheck: {MysteryID: 0", false},
        {"EventEnvDataCheck: {MysteryID: 0, IsAppear: true, IsPlaying: true", false},
        {"EventEnvDataCheck: {MysteryID: 0, IsAppear: true, IsClear: true", false},
        {"EventEnvDataCheck: {MysteryID: 0, IsAppear: true, IsNewClear: true", false},
        {"EventEnvDataCheck: {MysteryID: 3", true},
        {"EventEnvDataCheck: {MysteryID: 99", false},
        {"EventArriveQuestionFlagCheck: {IsArriveQuestion: true", true},
        {"EventArriveQuestionFlagCheck: {IsArriveQuestion: false", false},
    };
    for (const auto& [check, succeeds] : cases) {
        playList("[{" + std::string(check) + R"(,
            SuccessEvent: {name: success, EventPlayVU: {IsOutPutConsole: true}},
            FailureEvent: {name: failure, EventPlayVU: {IsOutPutConsole: true}}}}])");
        const auto log = takeReports(Severity::Info);
        EXPECT_THAT(log, Contains("Play Event : success").Times(succeeds ? 1 : 0)) << check;
        EXPECT_THAT(log, Contains("Play Event : failure").Times(succeeds ? 0 : 1)) << check;
    }
}

TEST_F(SaveCommands, AClearStoresTheRanksAndIsNewOnlyOnce) {
    // The evaluation has let go of the mystery's record by then.
    const std::string_view clear =
        "[{EventChangeSaveMysteryData: {SetClear: true, IsClear: true, SetPlaying: true, SetDirty: true}}]";
    const auto env = mediator().getCurrentMysteryEnvData();
    env->setPlayingFlg(true);
    env->setPrevRank(eRank::C, false);
    env->setRank(eRank::A, false);
    playList(clear);
    // From the right, clear and new clear are set and playing is gone, then come the previous rank
    // C as 1 and the rank A as 3. Both ranks were only in memory until this event.
    EXPECT_EQ(store().getInt("MDE003000"), 0b011'001'00000011);
    EXPECT_TRUE(SaveIcon::Instance()->IsShow());

    env->setNewClearFlg(false);
    now += 1h;
    // A repeated clear does not bring back the new-clear mark, so the later hour is the only
    // change.
    EXPECT_EQ(changesOf([&] { playList(clear); }), (Values{{"Hour000", "10"}}));
}

TEST_F(SaveCommands, TheOtherSwitchesReachTheirRecords) {
    enterMystery(0, 1);
    mediator().countStartPlayTime();
    now += 42s;
    playList(R"([{EventChangeSaveMysteryData: {SetPlaying: true, IsPlaying: true, SetDirty: true, IsDirty: true,
        SetArriveQuestion: true, IsArriveQuestion: true, AddBreakNum: true, SavePlayTime: true, Pro2Collect: true,
        Pro2GetAdvice: true, Pro2SpotTimeUp: true, Pro2GiveUp: true}}])");
    // 0x28 is playing plus arrive question. 0x90001 is Pro2Collect in bit 0 and a detective minus
    // of 9 from bit 16.
    EXPECT_THAT(
        wholeStore(),
        testing::IsSupersetOf(Values{
            {"MDE000001", 0x28}, {"MD000001", 1}, {"EMD1000001", 0x90001}, {"EMD2000001", 1}, {"PSecond001", 42}}));
}

TEST_F(SaveCommands, AForcedSaveKeepsWhatAResetDrops) {
    enterMystery(0, 0)->setFlag(0, true);
    // The reset lets the record go with its unsaved flag, so the save after it finds none.
    playList("[{EventResetSaveMysteryDataSetter: }, {EventForceSave: }]");
    EXPECT_FALSE(store().hasKey("F00000000000"));
    EXPECT_THAT(takeReports(Severity::Warning), Contains("Failed EventForceSave SaveMysteryData Null!"));

    enterMystery(0, 0)->setFlag(0, true);
    playList("[{EventForceSave: }, {EventResetSaveMysteryDataSetter: }]");
    EXPECT_EQ(store().getInt("F00000000000"), 1);
}

TEST_F(SaveCommands, TheFirstBootListPlaysOncePerInstallation) {
    // A restart with the same version keeps the store, so the second pass finds the first boot
    // done and skips the list.
    for (const int plays : {1, 0}) {
        playList("[{EventPlayFirstBoot: {FirstBootEvents: [{name: notice}]}}]");
        EXPECT_THAT(takeReports(Severity::Info), Contains("startAutoEvent notice").Times(plays));
        EXPECT_FALSE(BlockAllIcon::Instance()->isBlocked());
        restart();
    }
}

} // namespace
} // namespace casebook::test
