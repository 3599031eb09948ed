/*
 * Builds a scroll list of three items and checks which one counts as centred, what a tap starts
 * and what a refill keeps. PickList records what its coroutine found picked, and stays busy for a
 * second so that the tests can see it run. The fixture fills the list before a test body begins;
 * after a move or a refill, frames must pass before the centre is asked for.
 */
#include "support/play_test.h"
#include "ui/lists/card_lists.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;

/// Notes the picks, and takes a second over each.
struct PickList final : SLBase {
    Routine play(Handle<platform::Control>) override {
        picks.push_back(pickedObject() ? pickedObject()->name() : "nothing");
        co_await waitSeconds(1);
    }
    void everyFrame() override { onUpdate(); }

    std::vector<std::string> picks;
};

/// The items stand 300 apart.
class SelectList : public PlayTest {
protected:
    SelectList() {
        alwaysAllow<PickList>();
        play(R"(
- {EventPlayer: {}}
- {name: list, PickList: {}, ScrollList: {Size: [960, 300], Spacing: 100}}
- {name: a, ListItem: {Size: 200}}
- {name: b, ListItem: {Size: 200}}
- {name: c, ListItem: {Size: 200}}
)");
        list = findComponent<PickList>();
        items = {findObject("a"), findObject("b"), findObject("c")};
        list->setItems(items);
    }

    Handle<PickList> list;
    std::vector<Handle<SceneObject>> items;
};

// An item counts while it is less than 215 from the middle, and the lowest such index wins. With
// the list at -200 the items lie at -200, 100 and 400, so index 0 is given; at -215 the first
// drops out and the second, at 85, takes over.
TEST_F(SelectList, TheCentredItemIsTheFirstThatIsNearEnough) {
    const std::vector<std::pair<Vec2, int>> cases{
        {{0, 0}, 0},
        {{214.9f, 0}, 0},
        {{215, 0}, -1},
        {{0, 215}, -1},
        {{-200, 0}, 0} /* although the second is nearer */,
        {{-215, 0}, 1},
    };
    for (const auto& [place, index] : cases) {
        list->object().setPosition({place, -100});
        player.waitFrames();
        EXPECT_EQ(list->getCenterIndex(), index) << place.x << ", " << place.y;
        EXPECT_EQ(list->getCenterObj(), index < 0 ? nullptr : items[index]);
    }
}

TEST_F(SelectList, ATapRunsPlayOnTheRunnerAndPicksOnlyTheCentredItem) {
    player.tap("b");
    EXPECT_TRUE(list->isPlaying());
    player.wait(1.1);
    EXPECT_FALSE(list->isPlaying());

    player.scrollTo("b");
    player.tap("b");
    EXPECT_THAT(list->picks, ElementsAre("nothing", "b"));
    // The second pick is still in its one-second wait, so this shows that deactivating the list
    // ends it at once.
    list->object().setActive(false);
    EXPECT_FALSE(list->isPlaying());
}

TEST_F(SelectList, RefillingStartsAtTheFirstItemAndDestroysNothing) {
    list->scrollToItem(2, 0);
    // The 3 limits the entries read, not the items kept: c, null and a are taken, the null is
    // dropped, and b lies beyond the limit.
    list->setItems(std::vector<Handle<SceneObject>>{items[2], nullptr, items[0], items[1]}, 3);
    player.waitFrames();
    EXPECT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->getCenterObj(), items[2]);
    EXPECT_EQ(list->searchItem(items[1]), -1);
    ASSERT_TRUE(items[1]);

    list->removeItem(1, true, false);
    player.waitFrames();
    EXPECT_FALSE(items[0]);
}

TEST_F(SelectList, TheCardLogIsAwaitedWhileItsOwnClipPlays) {
    play(R"(
- name: log
  SLLog: {}
  ScrollList: {Size: 100}
  ClipPlayer: {Clips: {card_up01: {y: {0: -300, 0.5: 0}}, card_up02: {y: {0: 0, 0.5: -300}}}}
)");
    const auto log = findComponent<SLLog>();
    log->playAppearAnime(true);
    const Task coming = log->start(log->waitAppearAnime(true));
    EXPECT_FALSE(log->start(log->waitAppearAnime(false)).isRunning());
    // Both clips last 0.5 seconds, so the wait must still run at 0.4 and be over at 0.6.
    player.wait(0.4);
    EXPECT_TRUE(coming.isRunning());
    player.wait(0.2);
    EXPECT_FALSE(coming.isRunning());
}

} // namespace
} // namespace casebook::test
