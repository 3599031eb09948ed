#include "platform/controls/button.h"
#include "platform/input/input.h"
#include "platform/store/current_store.h"
#include "platform/world/search.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ThePlayer = PlayTest;

TEST_F(ThePlayer, SaysWhyAThingCannotBeTapped) {
    play(R"(
- {name: covered, position: [-300, 0], Sprite: {Size: 50}, Button: {}}
- {name: lid, position: [-300, 0, -5], BoxCollider: {Size: [60, 60, 0]}}
- {name: grey, Sprite: {Size: 50}, Button: {State: Disabled}}
- {name: far, position: [600, 0], Sprite: {Size: 50}, Button: {}}
- {name: faded, position: [100, 0], Sprite: {Size: 50, Color: [1, 1, 1, 0]}, Button: {}}
- {name: numb, position: [200, 0], Sprite: {Size: 50}, Button: {}, BoxCollider: {Size: 50, Enabled: false}}
- {name: asleep, active: false, Sprite: {Size: 50}, Button: {}}
)");
    player.patience = 0.1;
    const std::map<std::string, std::string> reasons{
        {"covered", "covered by lid"}, {"grey", "disabled"},     {"far", "off screen"},
        {"faded", "not drawn"},        {"numb", "switched off"}, {"asleep", "no active object"},
    };
    for (const auto& [name, reason] : reasons) {
        EXPECT_THAT([&] { player.tap(name); }, ThrowsMessage<PlayerStuck>(HasSubstr(reason)));
    }
}

TEST_F(ThePlayer, FindsThePartAndTheNamesakeThatCanBeTouchedAtAnyWindowSize) {
    player.resizeWindow({2340, 1080});
    play(R"(
- {name: old, children: [{name: "yes", position: [0, 200], Button: {Size: 50, Enabled: false}}]}
- name: window
  children:
    - {name: "yes", position: [300, 0], Button: {Size: [200, 50]}, children: [{position: [-60, 0], SpriteText: {Text: "[#ff0000]Go"}}]}
- {name: lid, position: [350, 0, -5], BoxCollider: {Size: [120, 60, 0]}}
)");
    int taps = 0;
    findObject("window")->getInTree<Button>()->setHandler([&](Control&) { ++taps; });
    player.tap("yes");
    player.tap("window/yes");
    player.tap(Target::labelled("Go"));
    EXPECT_EQ(taps, 3);
    EXPECT_FALSE(player.canTap("old/yes"));
}

/// Waits for ever, and counts in the store how often it went to the background.
struct Sleeper final : Component {
    Routine firstRun() override {
        co_await until([] { return false; });
    }
    void wentToBackground() override { store().setInt("sleeps", store().getInt("sleeps") + 1); }
};

TEST_F(ThePlayer, ReportsWhatRunsAndWhatBlocksWhenAWaitRunsOut) {
    alwaysAllow<Sleeper>();
    play("- {name: dozer, Sleeper: {}, BoxCollider: {Size: 50}, SpriteText: {Text: Zzz}}");
    player.addToReport("Mood", [] { return "drowsy"; });
    EXPECT_THAT([&] { player.waitForText("Good morning"); },
                ThrowsMessage<PlayerStuck>(AllOf(HasSubstr("Good morning"), HasSubstr("hits: dozer"), HasSubstr("Zzz"),
                                                 HasSubstr("player_test.cpp"), HasSubstr("Mood: drowsy"))));
}

TEST_F(ThePlayer, RestartsOnTheSameStoreWithTheCalendarRunningOn) {
    alwaysAllow<Sleeper>();
    play("- {Sleeper: {}}");
    const auto start = frameClock().localNow();
    player.goToBackground(3600);
    player.restart();
    player.killAndRestart();
    EXPECT_EQ(store().getInt("sleeps"), 2);
    EXPECT_EQ(frameClock().localNow() - start, std::chrono::hours(1));
}

TEST_F(ThePlayer, LiftsItsFingersWhenAFrameBreaksOffAPan) {
    play("- {name: knob, Sprite: {Size: 50}, Button: {}}");
    int taps = 0;
    findObject("knob")->get<Button>()->setHandler([&](Control&) { ++taps; });
    struct Distraction {};
    int frames = 0;
    player.afterEachFrame = [&] {
        if (++frames == 3) {
            throw Distraction();
        }
    };
    EXPECT_THROW(player.pan({100, 0}, 1), Distraction);
    player.afterEachFrame = {};
    player.waitFrames();
    EXPECT_EQ(Input::touchCount(), 0);
    player.tap("knob");
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace casebook::test
