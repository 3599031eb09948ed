/*
 * Drives the debug menu by taps, keys and window size, mostly through a page of its own with a
 * number and a text. The page announces its items in `firstRun`, and `draw` and `execute` must
 * then use the same indices for them: 0 for the dial, 1 for the text field. A test opens the page
 * with `openDials`, sets its public fields and reads them back after a press.
 */
#include "debug/debug_fixture.h"
#include "debug/menu/debug_menu.h"
#include "debug/menu/debug_menu_base.h"
#include "platform/gui/gui.h"

namespace casebook::test {
namespace {

using platform::Key;
using platform::Severity;
using testing::ElementsAre;

class DialPage final : public DebugMenuBase {
public:
    int value = 0;
    int step = 1;
    bool loops = false;
    std::string note;

    void draw() override {
        drawItem(0, "Dial");
        drawItemCenterOnly(1, "Note: ", eItemType::TextField);
    }

    void execute() override {
        // The range is 0 to 9, and `loops` chooses between stopping at an end and jumping to the
        // other.
        varyInt(0, value, step, 0, 9, loops);
        varyString(1, note);
    }

private:
    // The 2 is the number of items, which makes 2 the first index out of range.
    Routine firstRun() override { return onStart(2, "Knobs"); }
};

class Menu : public DebugFixture {
protected:
    Handle<DialPage> openDials() {
        alwaysAllow<DialPage>();
        writeMenu("[{DialPage: {}}]");
        boot();
        openMenu();
        // The page can be looked up only once the menu has been opened.
        return findComponent<DialPage>();
    }
};

TEST_F(Menu, SideButtonsClampOrJumpToTheOtherEnd) {
    const auto page = openDials();
    // A step of 5 from 8 passes the end: the value stops at 9, or with `loops` lands on 0 and not
    // on 3. The last row has side 0, a press on the row itself, which just brings 12 back into the
    // range.
    const struct {
        int from, step, side;
        bool loops;
        int to;
    } presses[] = {
        {4, 1, 1, false, 5}, {8, 5, 1, false, 9}, {0, 1, -1, false, 0},
        {8, 5, 1, true, 0},  {0, 1, -1, true, 9}, {12, 1, 0, false, 9},
    };
    for (const auto& [from, step, side, loops, to] : presses) {
        std::tie(page->value, page->step, page->loops) = std::tuple(from, step, loops);
        press("Dial", side);
        EXPECT_EQ(page->value, to) << "from " << from << " by " << step * side;
    }
    EXPECT_FALSE(page->varyInt(2, page->value, 1, 0, 0));
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("itemID Over : 2"));
}

TEST_F(Menu, AHeldSideButtonRepeatsOnlyInRepeatMode) {
    const auto page = openDials();
    // In the first round the held button counts once, from 0 to 1. The press on "Repeat" at the
    // end of that round switches the mode, so the second round runs from 1 up to the limit of 9
    // within the 20 frames.
    for (const int expected : {1, 9}) {
        player.press(player.waitFor(Target::widget("Dial", 1)));
        player.waitFrames(20);
        player.release();
        EXPECT_EQ(page->value, expected);
        press("Repeat");
    }
}

TEST_F(Menu, ATextFieldKeepsItsLabelOutOfItsContent) {
    const auto page = openDials();
    press("Note: ");
    player.type("tea");
    player.waitFrames(2);
    EXPECT_EQ(page->note, "tea");
    // Five presses for three letters: the two to spare would eat into "Note: " if the label were
    // part of the text being edited.
    for (int key = 0; key < 5; ++key) {
        player.pressKey(Key::Backspace);
    }
    player.waitFrames(2);
    EXPECT_EQ(page->note, "");
}

TEST_F(Menu, ScalesWithTheScreen) {
    openDials();
    player.resizeWindow({480, 320});
    player.waitFrames(2);
    EXPECT_EQ(DebugMenu::Instance()->getMenuArea(), (platform::Rect{135, 0, 340, 310}));
    // The dial is the second widget that the menu draws.
    const platform::GuiWidget dial = platform::Gui::widgets()[1];
    EXPECT_EQ(dial.screenRect.size(), Vec2(240, 25));
    EXPECT_EQ(dial.style.FontSize, 10);
}

TEST_F(Menu, SurvivesHavingNoSkinNoPagesOrATwin) {
    writeScene("debug", "- DebugMenu: {}");
    boot();
    openMenu();
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre("Skin NULL !!"));
    EXPECT_TRUE(platform::Gui::widgets().empty());

    writeMenu("[]");
    boot();
    openMenu();
    // The second call meets the menu of the first and warns; the count of widgets shows that no
    // twin is drawn.
    openMenu();
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("loaded instance"));
    EXPECT_EQ(platform::Gui::widgets().size(), 2u);
    press("Closed");
    EXPECT_FALSE(findComponent<DebugMenu>());
}

TEST_F(Menu, TakesTheTapsThatTheGameIsWaitingFor) {
    openDials();
    add("- {name: wait, EventWaitTouch: {}}");
    beginCommands("wait");
    press("Dial", 1);
    // Leaves time for a tap that has slipped through the menu to end the wait.
    player.waitFrames(5);
    EXPECT_FALSE(isIdle());
    player.tapScreen();
    waitUntilIdle();
}

} // namespace
} // namespace casebook::test
