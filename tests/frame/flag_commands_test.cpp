/*
 * Checks the commands that set flags and those that choose what to play by flags, cards, case or
 * edition. Conditions read the record of the running case or the global flags, and a chosen list
 * must end before its rule sets its end flags. Most tests run in a started case; the last one
 * needs only a booted game, because wrong flags are already refused when the scene is read.
 */
#include "frame/events/flags/flag_commands.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_game_data.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A running case that has the cards "knife", which is owned, and "rope".
class FlagCommands : public GameFixture {
protected:
    // The scene that names the cards has to be written before the case starts, and "knife" can be
    // marked as owned only once the case's record holds it.
    void SetUp() override {
        writeCase();
        writeScene("m001_save_data_GBR", "- SaveMysteryDataSetter: {CardDatas: [knife, rope]}");
        startCase();
        currentMystery()->getCardData("knife")->setOwning(true);
    }

    static bool isOn(int id) { return currentMystery()->isFlagOn(id); }
    static bool isGlobalOn(int id) { return currentGame().getGlobalFlag().isFlagOn(id); }
};

TEST_F(FlagCommands, AssignInOrderAndKeepCaseAndGlobalFlagsApart) {
    // Flag 7 is switched on and off again within one command, so it ends up off only if the
    // entries are applied in order. 511 is the highest id allowed; 512 is refused.
    playNew("EventMysteryFlagOperate: {ApplyFlags: [0, 7, not 7, {FlagID: 511, FlagOn: true}]}");
    playNew("EventGlobalFlagOperate: {ApplyFlags: [7]}");
    EXPECT_TRUE(isOn(0) && isOn(511) && isGlobalOn(7));
    EXPECT_FALSE(isOn(7) || isGlobalOn(0));

    add(R"(
- {name: gate, EventSimpleFlagCheck: {CheckFlags: [0, not 7], PlayEvent: {name: case, Mark: {}}}}
- {name: shut, EventSimpleFlagCheck: {CheckFlags: [0, 7], PlayEvent: {name: never, Mark: {}}}}
- {name: global_gate, EventSimpleGlobalFlagCheck: {CheckFlags: [7], PlayEvent: {name: global, Mark: {}}}}
- {name: bare, EventSimpleFlagCheck: {}}
)");
    // "shut" needs case flag 7, which is off although the global flag 7 is on. "bare" has neither
    // flags nor an event; it plays nothing and lets the list go on.
    beginList({"gate", "shut", "bare", "global_gate"});
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("case", "global"));
}

TEST_F(FlagCommands, LatchStaysOnceItsFlagsHaveHeld) {
    add("- {name: latched, EventMysteryFlagOperate: {Flags: [1], ApplyFlags: [2]}}");
    // The three rounds use the same command object. In the third, flag 1 is off again, yet the
    // command acts because its condition held in the second. Flag 2 is cleared each time so that
    // no round sees an earlier result.
    for (const auto [condition, acts] : {std::pair{false, false}, {true, true}, {false, true}}) {
        currentMystery()->setFlag(1, condition);
        currentMystery()->setFlag(2, false);
        playCommands("latched");
        EXPECT_EQ(isOn(2), acts);
    }
}

TEST_F(FlagCommands, FirstRuleThatHoldsPlaysItsListAndThenSetsItsEndFlags) {
    add(R"(
- {name: wrong, EventAutoPlay: {AutoEvents: [{Mark: {}}]}}
- {name: right, EventAutoPlay: {AutoEvents: [{name: chosen, Mark: {Seconds: 1}}]}}
- name: rules
  EventFlagCheck:
    Events:
      - {StartCheckFlags: [1], AutoEvent: wrong, EndApplyFlags: [10]}
      - {OwningCardNames: [knife, rope], AutoEvent: wrong, EndApplyFlags: [10]}
      - {StartCheckFlags: [not 1], OwningCardNames: [knife], AutoEvent: right, EndApplyFlags: [11]}
      - {AutoEvent: wrong, EndApplyFlags: [10]}
)");
    // The first rule fails because flag 1 is off and the second because "rope" is not owned. The
    // third holds and ends the search, so the last rule, which has no condition, is never reached.
    beginCommands("rules");
    // The chosen list lasts one second, so at 0.9 its end flag must not be set yet.
    player.wait(0.9);
    EXPECT_FALSE(isOn(11));
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("chosen"));
    EXPECT_TRUE(isOn(11));
    EXPECT_FALSE(isOn(10));
}

TEST_F(FlagCommands, RuleWithoutAListIsReportedAndStillSetsItsFlags) {
    // The two rules fail differently: the first names no list at all, while the second names an
    // object that has no list on it.
    playNew("EventFlagCheck: {Events: [{EndApplyFlags: [1]}]}");
    playNew("EventGlobalFlagCheck: {Events: [{AutoEvent: {name: plain}, EndApplyFlags: [2]}]}");
    const auto errors = takeReports(platform::Severity::Error);
    EXPECT_THAT(errors, Contains("FlgConfig AutoEvent Not Settiing"));
    EXPECT_THAT(errors, Contains("FlgConfig AutoEvent Not Component"));
    EXPECT_TRUE(isOn(1) && isGlobalOn(2));
}

TEST_F(FlagCommands, ConditionNeedsItsCardsItsFlagsAndTheTouchedObject) {
    currentMystery()->setFlag(3, true);
    const FlagParam set{{3, true}};
    const FlagParam unset{{4, true}};
    // rightCount is the number of single flags and cards that are met, whether or not the whole
    // condition holds: flag 3 without flag 4 gives 1, and flag 3 with "knife" but not "rope" gives
    // 2. The touched object must match to the letter but adds nothing to the count.
    const struct {
        FlagCheck condition;
        std::string touched;
        bool holds;
        int rightCount;
    } cases[] = {
        {{}, "door", true, 0},
        {{.Flags = {set}, .OwningCardNames = {"knife"}}, "", true, 2},
        {{.Flags = {set, unset}}, "", false, 1},
        {{.Flags = {set}, .OwningCardNames = {"rope", "knife"}}, "", false, 2},
        {{.OwningCardNames = {"no such card"}}, "", false, 0},
        {{.TouchObjectName = "door"}, "door", true, 0},
        {{.TouchObjectName = "door"}, "Door", false, 0},
        {{.TouchObjectName = "door"}, "", false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(each.condition.isCheckFlags(each.touched), each.holds);
        EXPECT_EQ(each.condition.getRigheCnt(), each.rightCount);
    }
}

TEST_F(FlagCommands, BranchByCaseAndByEdition) {
    constexpr auto ways = "SuccessEvent: {name: listed, Mark: {}}, FailedEvent: {name: other, Mark: {}}";
    // Without MysteryIDs the check takes the success way; with 1 and 2 listed, this case takes the
    // failed way.
    playNew(format("EventSelectIDCheck: {{{}}}", ways));
    playNew(format("EventSelectIDCheck: {{MysteryIDs: [1, 2], {}}}", ways));
    playNew("EventBranchPackage: {WorldWideStarter: {name: worldwide, Mark: {}}, JPNStarter: {Mark: {}}}");
    EXPECT_THAT(takeMarks(), ElementsAre("listed", "other", "worldwide"));

    // Neither command has an event for the way it takes, since the first succeeds and the second
    // is not in the JPN edition, so nothing plays.
    playNew("EventSelectIDCheck: {FailedEvent: {Mark: {}}}, EventBranchPackage: {JPNComplete: {name: j, Mark: {}}}");
    EXPECT_THAT(takeMarks(), IsEmpty());
}

using FlagIds = GameFixture;

TEST_F(FlagIds, OutOfRangeOrMalformedIsRefusedWhenTheSceneIsRead) {
    boot();
    for (const char* flag : {"512", "not -1", "{FlagID: 512}", "nope 3", "[1]"}) {
        EXPECT_THAT(errorOfScene(format("- EventGlobalFlagOperate:\n    ApplyFlags: [{}]", flag)),
                    HasSubstr("scene.yaml:2: "))
            << flag;
    }
}

} // namespace
} // namespace casebook::test
