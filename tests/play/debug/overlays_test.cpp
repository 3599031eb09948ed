/*
 * Loads debug overlays from their menu pages and recognises each by the text it draws. The first
 * test stacks four of them, changes the scene and then unloads them one by one. The others load
 * the log's scene directly, and watch the overlays follow a case while keys change its speed.
 */
#include "frame/vocabulary.h"
#include "platform/scenes/scene_loader.h"
#include "play/players/developer.h"

namespace casebook::test {
namespace {

using platform::Key;

class DebugOverlays : public DebugGameTest {
protected:
    void load(const std::string& page) {
        player.openPage({"Overlays", page});
        player.pressRow("Load");
    }
};

TEST_F(DebugOverlays, OutlastTheMenuAndSceneChangesUntilTheirPagesUnloadThem) {
    const std::map<std::string, std::string> readings{
        {"FPS", "60.00 FPS 50.00 FIX FPS"},
        {"BlockAllIcon", "NoBlock-1"},
        {"EventPlayer", "AutoEvent : Idling\nEventItem : Idling"},
        {"EvaParams", "Not Found MysteryData"},
    };
    player.reachTitle();
    // They are loaded together before any is checked, so that they also have to bear each other.
    for (const auto& [page, reading] : readings) {
        load(page);
    }
    player.closeMenu();
    player.reachSlots();

    for (const auto& [page, reading] : readings) {
        player.waitForText(reading);
        player.openPage({"Overlays", page});
        player.pressRow("Un");
        // The row offers "Load" again once the overlay is gone, which makes the check after it
        // meaningful.
        player.waitFor(Target::widget("Load"));
        EXPECT_FALSE(player.reads(reading)) << page;
    }
}

TEST_F(DebugOverlays, TheLogHasASceneThoughNoPage) {
    player.reachTitle();
    // Additive loading keeps the title, from which the player goes on to the slots.
    platform::scenes().load("debug_log", platform::LoadMode::Additive);
    player.reachSlots();
    EXPECT_TRUE(player.reads("log0\nlog1"));
    player.shot("debug_log");
}

TEST_F(DebugOverlays, FollowARunningCase) {
    player.startCase(1);
    // Kept from before the menu is used, to show later that no press went through to the talk.
    const std::string firstPage = player.waitForPage();
    for (const char* page : {"FPS", "BlockAllIcon", "EventPlayer", "EvaParams"}) {
        load(page);
    }
    player.waitForText("MinCard: 6");
    EXPECT_TRUE(player.reads("Blocking "));
    EXPECT_TRUE(player.reads("AutoEvent : Executing "));
    EXPECT_FALSE(findObject("Judge002"));
    player.pressRightOf("FontScale 20");
    player.waitForText("FontScale 21");
    player.shot("debug_overlays");
    player.resizeWindow({480, 320});
    player.wait(0.6);
    player.shot("debug_overlays_small");
    player.closeMenu();
    EXPECT_EQ(player.page(), firstPage) << "taps on the menu are not for the talk";

    player.pressKey(Key::X);
    // The fixed rate triples from 50 to 150, while the frame rate stays at 60.
    player.waitForText("60.00 FPS 150.00 FIX FPS");
    player.pressKey(Key::Z);
    player.tapScreen();
    player.waitUntil("the prologue has sent itself", [] { return !findObject("main_prolougue"); }, 5);
    player.pressKey(Key::C);
    // The clock must be back at its normal scale after the two speed keys.
    EXPECT_EQ(frameClock().timeScale(), 1);
}

} // namespace
} // namespace casebook::test
