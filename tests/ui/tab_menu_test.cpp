/*
 * Plays a small case whose setting scene holds a timer and a tab menu with one icon, and checks
 * when the menu can be opened, what closes it and what it does to the mask, the game state and the
 * countdown. The constructor writes the case and the scene before it starts the case, which reads
 * them. Tests then reach a state through commands, most of them by way of enterSpot, and work the
 * menu by taps.
 */
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"
#include "support/game_fixture.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;

class TabMenu : public GameFixture {
protected:
    TabMenu() {
        writeCase();
        writeScene("m001_setting_GBR", R"(
- MainSetting: {}
  children:
    - {name: Timer, Timer: {Minute: 1}}
    - name: menu_top
      position: [0, 0, -215]
      ClipPlayer:
        Clips: {menu_in: {Length: 0.3}, menu_out: {Length: 0.3}, menu_enable: {Length: 1}, menu_disable: {Length: 1}}
      children:
        - name: menu_tab
          Sprite: {Size: 50}
          BoxCollider: {Size: 50, Enabled: false}
          Button: {}
          EventMenuTabButton: {Menu: .., CloseSE: SE_004_Return, OpenedColSize: [4000, 4000, 0]}
        - name: menu_option_icon
          position: [200, 0, -1]
          Sprite: {Size: 50}
          Button: {}
          EventMenuIconButton: {DeleteThis: false}
)");
        startCase();
    }

    // The state comes first: a change of state leaves the tab untappable until EventMenuChangeShow
    // offers it again.
    void enterSpot() {
        playNew("MainStateChange: {NextState: main_spot}");
        playNew("EventMenuChangeShow: {IsShow: true}");
    }

    void tapTab() {
        player.tap("menu_tab");
        waitUntilIdle();
    }

    static float maskDepth() { return Mask::Instance()->object().depth(); }
};

TEST_F(TabMenu, IsOfferedOnlyInTheSpotAndAtTheQuestions) {
    const std::pair<const char*, bool> states[] = {
        {"main_spot", true}, {"main_option", false}, {"main_question", true}};
    for (const auto& [state, isOffered] : states) {
        playNew(format("MainStateChange: {{NextState: {}}}", state));
        EXPECT_FALSE(player.canTap("menu_tab")) << state;
        playNew("EventMenuChangeShow: {IsShow: true}");
        EXPECT_EQ(player.canTap("menu_tab"), isOffered) << state;
    }
}

TEST_F(TabMenu, IgnoresATapWhileItSlidesInAndADisablingWhileItIsOpen) {
    playNew("MainStateChange: {NextState: main_spot}");
    // Without waiting for the animation, the command returns while the tab is still sliding in, so
    // the tap comes too early on purpose.
    playNew("EventMenuChangeShow: {IsShow: true, IsWaitAnime: false}");
    tapTab();
    EXPECT_FALSE(isTabMenuOpen());

    player.wait(1);
    tapTab();
    playNew("EventMenuChangeShow: {IsShow: false}");
    EXPECT_TRUE(isTabMenuOpen());
    // This place is far from the tab, yet it closes the menu, for which OpenedColSize allows 4000
    // pixels a side while it is open.
    player.tapAt({900, 50});
    waitUntilIdle();
    EXPECT_FALSE(isTabMenuOpen());
    EXPECT_TRUE(player.canTap("menu_tab"));
}

TEST_F(TabMenu, PutsTheMaskBackHoweverOftenItIsOpenedOrClosed) {
    enterSpot();
    // The sequence holds a repeated opening and a repeated closing. If the second opening took
    // -210 for the depth to return to, the first closing after it would leave the mask there
    // instead of at -157.
    for (const bool isOpen : {false, true, true, false, false}) {
        playNew(format("EventMenuChangeOpen: {{IsOpen: {}}}", isOpen));
        EXPECT_EQ(maskDepth(), isOpen ? -210 : -157);
        EXPECT_EQ(Mask::Instance()->isShow(), isOpen);
    }
}

TEST_F(TabMenu, AnIconLeadsToTheStateOfItsNameWithOneSound) {
    enterSpot();
    tapTab();
    player.tap("menu_option_icon");
    waitUntilIdle();
    EXPECT_EQ(MainStateMng::getState(), eMainState::Option);
    // The list covers everything since the case started, so neither opening the menu nor its
    // closing through the icon may add a sound.
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide_large"));
    EXPECT_FALSE(isTabMenuOpen());
}

TEST_F(TabMenu, StopsTheCountDownWhileItIsOpen) {
    MainStateMng::setSerchCriminalMode(true);
    enterSpot();
    MainSetting::getTimer()->start();
    tapTab();
    player.wait(10);
    tapTab();
    player.wait(5);
    // The timer starts at 60 seconds. The 10 with the menu open must not count and the 5 after it
    // must, which leaves 55; counting both would give 45. The tolerance takes up the slides.
    EXPECT_NEAR(MainSetting::getTimer()->getTime(), 55, 1);
}

} // namespace
} // namespace casebook::test
