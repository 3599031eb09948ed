/*
 * Checks how the event runner plays lists of commands: what starts together, what the next entry
 * waits for, what ends a list early and when input is blocked. Further tests cover reserved scene
 * changes, taps on buttons, the moment at which flags are stored, failures and stacks of lists.
 * The Mark commands leave their object's name when they act, and takeMarks() hands over the names
 * in order and empties the record, so each check sees only what is new.
 */
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "platform/store/current_store.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EventRunner : public GameFixture {
protected:
    static EventPlayer& runner() { return *EventPlayer::Instance(); }
    static int storedCaseFlags() { return platform::store().getInt("F00000000000"); }

    /// Enters a title whose one button "button" carries these commands.
    void showButton(std::string_view commands) {
        writeTopScene("title_GBR", format(R"(
- name: title
  TitleScene: {{Menus: [menu], FirstButton: menu}}
  children: [{{name: menu, children: [{{name: button, Sprite: {{Size: 80}}, Button: {{}}, {}}}]}}])",
                                          commands));
        boot();
        changeScene(eSceneSetter::Title);
    }
};

TEST_F(EventRunner, AListStartsAnObjectsCommandsTogetherAndWaitsForAllOfThemUnderTheInputBlock) {
    start(R"(
- {name: pair, Mark: {Seconds: 0.5}, Mark#late: {WaitTime: 1}}
- {name: next, Mark: {}})");
    beginList({"pair", "next"});
    EXPECT_THAT(takeMarks(), ElementsAre("pair"));
    EXPECT_EQ(runner().getPlayEventNum(), 2);

    // The first mark of "pair" ends at 0.5 seconds, but #late acts only at 1. So nothing new may
    // appear at 0.9, and by 1.1 #late has acted and "next" has followed it.
    player.wait(0.9);
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_TRUE(isBlocked());

    player.wait(0.2);
    EXPECT_THAT(takeMarks(), ElementsAre("pair", "next"));
    EXPECT_TRUE(isIdle());
}

TEST_F(EventRunner, AListEndsAtAnEmptyEntryAndAtAReturnToTheTitle) {
    start(R"(
- {name: holed, EventAutoPlay: {AutoEvents: [first, ~, second]}}
- {name: first, Mark: {Seconds: 0.2}}
- {name: second, Mark: {}})");
    playCommands("holed");
    EXPECT_THAT(takeMarks(), ElementsAre("first"));

    beginList({"first", "second"});
    // The flag goes up while "first" is still in its 0.2 seconds. That command runs out, but
    // "second" is no longer started.
    runner().setRemoveTitleFlg(true);
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("first"));
}

TEST_F(EventRunner, AReservedSceneChangeWaitsForTheAfterWaitThatTheListDoesNotWaitFor) {
    start(R"(
- {name: lingering, Mark: {AfterWaitTime: 2}}
- {name: next, Mark: {}})");
    beginList({"lingering", "next"});
    run(runner().reserveLoadLevel("title_GBR"));
    // The after-wait of 2 seconds holds up neither "next" nor the release of input, but it does
    // hold up the reserved load. The title must therefore appear between 1.9 and 2.1 seconds.
    player.wait(1.9);
    EXPECT_THAT(takeMarks(), ElementsAre("lingering", "next"));
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(exists("title"));

    player.wait(0.2);
    EXPECT_TRUE(exists("title"));
    EXPECT_FALSE(exists("lingering"));
    EXPECT_FALSE(runner().isReserveNextScene());
}

TEST_F(EventRunner, TapsPlayAButtonUnlessInputIsBlockedOrASceneChangeIsReserved) {
    // The long after-wait keeps the scene change reserved below from happening at once, so that
    // the last tap falls while it is still pending.
    showButton("Mark: {AfterWaitTime: 5}");
    {
        // Blocks input up to the closing brace, so the tap after it gets through.
        const InputBlock block;
        player.tapOver("button");
    }
    EXPECT_THAT(takeMarks(), IsEmpty());
    player.tap("button");
    EXPECT_THAT(takeMarks(), ElementsAre("button"));

    run(runner().reserveLoadLevel("title_GBR"));
    player.tap("button");
    EXPECT_THAT(takeMarks(), IsEmpty());
}

TEST_F(EventRunner, NeitherListsNorTapsStartHelperCommands) {
    showButton("Mark: {}");
    // The button now carries two marks, its own and the helper. One tap and one list give two
    // names in all; they would give four if the helper were started too.
    const auto helper = EventItemBase::addHelper<Mark>(*object("button"));
    player.tap("button");
    playCommands("button");
    EXPECT_THAT(takeMarks(), SizeIs(2));

    runCommand(object("button"), helper);
    EXPECT_THAT(takeMarks(), SizeIs(1));
}

TEST_F(EventRunner, OnlyTheEndOfTheOutermostListSaves) {
    writeCase();
    startCase();
    add(R"(
- {name: inner, EventAutoPlay: {AutoEvents: [{Mark: {}}]}}
- {name: nothing, EventAutoPlay: {}}
- {name: slow, Mark: {Seconds: 1}})");
    currentMystery()->setFlag(0, true);
    beginList({"inner", "slow"});
    // By now the list of "inner" has ended, but the outer list is still busy with "slow", so
    // nothing may be stored yet.
    player.wait(0.5);
    EXPECT_EQ(storedCaseFlags(), 0);
    waitUntilIdle();
    EXPECT_EQ(storedCaseFlags(), 1);

    // Flag 1 is changed in memory only. The stored value stays 1, which is flag 0 alone, until an
    // outermost list ends in the normal way.
    currentMystery()->setFlag(1, true);
    runCommand({}, component<EventAutoPlay>("nothing"));
    waitUntilIdle();
    EXPECT_EQ(storedCaseFlags(), 1) << "an empty holder plays no list";

    beginList({"slow"});
    run(runner().reserveLoadLevel("title_GBR"));
    player.waitUntil("the list ends", [] { return !runner().isPlaying(); });
    EXPECT_EQ(storedCaseFlags(), 1) << "a list that ends in a scene change saves nothing";
}

TEST_F(EventRunner, CountersAndBlockComeBackDownAfterAFailure) {
    start(R"(
- {name: failing, EventPush: {}}
- {name: doomed, Mark: {Seconds: 0.5, AfterWaitTime: 0.5}}
- {name: next, Mark: {}})");
    // "failing" has no stack to push to and gives the one fault, and "doomed" loses its object
    // three frames into its half second. The list must get past both to "next", and the block
    // count must return to "-1".
    beginList({"failing", "doomed", "next"});
    player.waitFrames(3);
    object("doomed")->destroy();
    waitUntilIdle();
    EXPECT_THAT(takeReports(Severity::Fault), SizeIs(1));
    EXPECT_THAT(takeMarks(), ElementsAre("doomed", "next"));
    EXPECT_EQ(BlockAllIcon::Instance()->getRefCnt(), "-1");
}

TEST_F(EventRunner, AStackPlaysItsListsNewestFirstAndCanBeClearedAndPopped) {
    start(R"(
- {name: stack, EventAutoPlayStack: {SE: SE_004_Return}}
- {name: push_a, EventPush: {StackObj: stack, PushEvents: {EventAutoPlay: {AutoEvents: [{name: a, Mark: {}}]}}}}
- {name: push_b, EventPush: {StackObj: stack, PushEvents: {EventAutoPlay: {AutoEvents: [{name: b, Mark: {}}]}}}}
- name: only_c
  EventPush: {StackObj: stack, CleanStack: true, PushEvents: {EventAutoPlay: {AutoEvents: [{name: c, Mark: {}}]}}}
- name: drop
  EventAutoEventsPop: {UseCache: true, PopCount: 1, StackObj: {MainStartCache: {FindObjectName: stack}}})");
    const auto marksOf = [&](std::initializer_list<std::string_view> list) {
        beginList(list);
        waitUntilIdle();
        return takeMarks();
    };
    // An empty stack plays nothing, not even its sound.
    EXPECT_THAT(marksOf({"stack"}), IsEmpty());
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    EXPECT_THAT(marksOf({"push_a", "push_b", "stack"}), ElementsAre("b"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));

    component<EventAutoPlayStack>("stack")->PlayType = EventAutoPlayStack::ePlayType::AllPopPlay;
    // "only_c" clears what is left on the stack and pushes c; a, b and a follow, and "drop" takes
    // the newest a off again. That leaves c, a, b, which play from the newest down as b, a, c.
    EXPECT_THAT(marksOf({"only_c", "push_a", "push_b", "push_a", "drop", "stack"}), ElementsAre("b", "a", "c"));
}

} // namespace
} // namespace casebook::test
