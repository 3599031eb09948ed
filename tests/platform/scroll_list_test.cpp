/*
 * Plays a list of five items with simulated drags, flings and taps, then reads positions, clips
 * and the recorded taps. The fixture builds the scene before each test and puts a large button
 * behind the list to catch what the list lets through. Item positions are in the world, with the
 * item scrolled to at x 0, while pointer positions are screen pixels with the centre at (480,
 * 320). Both handlers write to one vector, so it shows which control took a tap.
 */
#include "platform/controls/scroll_list.h"
#include "platform/graphics/sprite.h"
#include "platform/scenes/clone.h"
#include "platform/world/search.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

/// Five items 200 apart, behind a window that shows three.
class ScrollLists : public PlayTest {
protected:
    ScrollLists() {
        writeContent("templates/item.yaml", "{Sprite: {Size: [180, 100]}, ListItem: {}}");
        play(R"(
- name: list
  ScrollList: {Size: [580, 200], Spacing: 20}
  children:
    - name: Mover
      children: [{use: item, name: a}, {use: item, name: b}, {use: item, name: c}, {use: item, name: d}, {use: item, name: e}]
- {name: column, position: [-400, 0], ScrollList: {Size: [100, 400], Axis: Vertical}}
- {use: item, name: spare, position: [0, 250], scale: 0.5}
- {name: behind, position: [0, 0, 10], Button: {Size: [960, 640]}}
)");
        list = findComponent<ScrollList>("list");
        list->setHandler([this](Control&) { taps.push_back(list->selectedItem()->name()); });
        findComponent<Button>("behind")->setHandler([this](Control&) { taps.emplace_back("behind"); });
    }

    static float xOf(std::string_view name) { return findObject(name)->position().x; }

    Handle<ScrollList> list;
    std::vector<std::string> taps;
};

TEST_F(ScrollLists, ADragMovesTheItemsSelectsNoneAndSnaps) {
    player.drag("a", {-260, 0});
    EXPECT_NEAR(xOf("b"), -55, 6) << "it has had one frame to glide back from -60";
    player.wait(0.5);
    EXPECT_FLOAT_EQ(xOf("b"), 0);
    EXPECT_EQ(list->snappedItem()->name(), "b");
    EXPECT_THAT(taps, IsEmpty());

    // The distance alone would leave b nearer to the centre, at -80 against c's 120. It is the
    // speed of the fling that carries the list on to c.
    player.fling("b", {-80, 0});
    player.wait(0.5);
    EXPECT_FLOAT_EQ(xOf("c"), 0);

    player.shot("scroll_list");

    // From between two items, and past the start.
    player.dragFrom({380, 320}, {570, 0});
    // Screen x 380 is world x -100, in the gap between b, which ends at -110, and c, which begins
    // at -90. The drag leads to 400 - 570 = -170, before the first item, and the list comes back
    // to a.
    player.wait(0.5);
    EXPECT_FLOAT_EQ(xOf("a"), 0);
}

TEST_F(ScrollLists, ATapSelectsAnItemButOnlyWithinTheWindow) {
    player.tap("b");
    // c's centre is at x 400, beyond the window's right edge at 290, so this tap reaches the
    // button.
    player.tapAt({480 + 400, 320});
    EXPECT_THAT(taps, ElementsAre("b", "behind"));
    EXPECT_FALSE(player.sees("c"));
    player.scrollTo("e");
    player.tap("e");
    EXPECT_EQ(taps.back(), "e");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1);
}

TEST_F(ScrollLists, DraggingAndInputCanBeSwitchedOffWhileCodeStillScrolls) {
    list->TouchScroll = false;
    player.drag("a", {-200, 0});
    player.tap("a");
    list->setEnabled(false);
    list->TouchScroll = true;
    player.dragFrom({480, 320}, {-200, 0});
    player.tapOver("b");
    EXPECT_THAT(taps, ElementsAre("a"));
    EXPECT_FLOAT_EQ(xOf("a"), 0);

    list->scrollToItem(3, 0.5f);
    // Indexes run from 0 to 4, so 5 names no item and leaves the scroll to d under way.
    list->scrollToItem(5);
    player.wait(0.25);
    EXPECT_THAT(xOf("d"), FloatNear(300, 290));
    player.wait(0.27);
    EXPECT_FLOAT_EQ(xOf("d"), 0);
}

TEST_F(ScrollLists, ItemsAreInsertedAndRemovedAtOnceOrWithEasing) {
    list->insert(findComponent<ListItem>("spare"), 1);
    list->layOut();
    // spare is 180 * 0.5 = 90 wide, so its centre is at 90 + 20 + 45 = 155 and b's at 155 + 45 +
    // 20 + 90 = 310.
    EXPECT_FLOAT_EQ(xOf("spare"), 155);
    EXPECT_FLOAT_EQ(xOf("b"), 310);

    const auto spare = list->remove(1, Shift::Eased);
    EXPECT_FALSE(spare->object().isActive() || spare->object().parent());
    player.wait(0.05);
    EXPECT_THAT(xOf("b"), FloatNear(255, 50));
    player.wait(0.3);
    EXPECT_FLOAT_EQ(xOf("b"), 200);

    // The list stands at its last item when that goes, so it has to fall back to the new last one,
    // d.
    list->scrollToItem(4);
    findObject("e")->destroy();
    player.waitFrames(2);
    EXPECT_EQ(list->count(), 4);
    EXPECT_FLOAT_EQ(xOf("d"), 0);
}

TEST_F(ScrollLists, AnItemIsClippedByTheListThatShowsItAndByNoOther) {
    const auto column = findComponent<ScrollList>("column");
    const auto clipOf = [](std::string_view name) { return findComponent<Sprite>(name)->clip(); };
    column->add(list->item(0));
    // Adding an item to column takes it out of list, so item(0) is b this time.
    column->add(list->item(0));
    findObject("c")->setParent(nullptr);
    player.waitFrames();
    EXPECT_EQ(clipOf("b"), (Rect{-450, -200, 100, 400}));
    EXPECT_EQ(findObject("b")->position(), Vec3(-400, -100, 0));
    EXPECT_EQ(clipOf("c"), std::nullopt);
    EXPECT_EQ(clipOf("d"), (Rect{-290, -100, 580, 200}));

    findObject("c")->setParent(findObject("b"));
    findComponent<Sprite>("d")->setEnabled(false);
    player.waitFrames();
    EXPECT_EQ(clipOf("c"), (Rect{-450, -200, 100, 400}));
    EXPECT_EQ(clipOf("d"), std::nullopt);
    findObject("c")->setParent(nullptr);
    findComponent<Sprite>("d")->setEnabled(true);
    player.waitFrames();
    EXPECT_EQ(clipOf("c"), std::nullopt);
    EXPECT_EQ(clipOf("d"), (Rect{-290, -100, 580, 200}));

    list->clear();
    EXPECT_TRUE(findObject("a") && findObject("c")) << "they were no longer the list's to put away";
    EXPECT_FALSE(findObject("d"));
}

TEST_F(ScrollLists, AnInactiveListCanBeFilledAndACloneHasItsOwnItems) {
    const auto copy = clone(list->object())->get<ScrollList>();
    list->object().setActive(false);
    list->add(findComponent<ListItem>("spare"));
    // Index 5 is spare, now the sixth item. The list is inactive, so the ten seconds do not apply
    // and spare is in place once it is switched on.
    list->scrollToItem(5, 10);
    list->object().setActive(true);
    EXPECT_FLOAT_EQ(xOf("spare"), 0);
    EXPECT_EQ(copy->count(), 5);
    EXPECT_EQ(copy->item(0)->list(), copy);
}

} // namespace
} // namespace casebook::test
