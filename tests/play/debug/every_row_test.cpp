#include "debug/menu/debug_menu.h"
#include "debug/menu/debug_menu_base.h"
#include "debug/viewer/viewer_pages.h"
#include "platform/gui/gui.h"
#include "play/players/developer.h"

namespace casebook::test {
namespace {

using platform::Gui;

/// The parameter is the case that is being played, or -1 for the title.
class EveryDebugRow : public DebugGameTest, public testing::WithParamInterface<int> {
protected:
    /// Of the buttons in the page area, which the menu draws before the box with the page's name.
    static size_t countButtons() {
        const auto widgets = Gui::widgets();
        const auto box = DebugMenu::Instance()->Skin->Box.Background;
        return std::ranges::find(widgets, box, [](const auto& widget) { return widget.style.Background; }) -
               widgets.begin();
    }

    void pressWidget(size_t index, Vec2 scrollFrom) {
        for (int drags = 0; !Gui::widgets()[index].isVisible(); ++drags) {
            ASSERT_LT(drags, 10) << Gui::widgets()[index].text;
            player.dragFrom(scrollFrom, {0, 100}, 0.05);
        }
        player.tapAt(Gui::widgets()[index].screenRect.center());
        player.waitFrames();
    }

    /// The page shows. Presses all its buttons, and then does the same in each of its sub-pages.
    void visit(const Handle<DebugMenuBase>& page) {
        SCOPED_TRACE(page->getMenuName());
        ASSERT_EQ(Gui::widgets()[countButtons()].text, page->getMenuName());
        // Its entries close the menu, and have a test of their own.
        if (page.as<DebugMenuViewerCategory>()) {
            return;
        }
        for (size_t button = 0; button < countButtons(); ++button) {
            pressWidget(button, {600, 300});
            ++presses;
        }
        for (size_t index = 0; index < page->getMenus().size(); ++index) {
            pressWidget(countButtons() + 1 + index, {130, 400});
            player.waitFrames(3);
            visit(page->getMenus()[index]);
            player.pressRow("Return");
            player.waitFrames();
        }
    }

    int presses = 0;
};

TEST_P(EveryDebugRow, CanBePressedWithoutAFault) {
    if (GetParam() < 0) {
        player.reachTitle();
    } else {
        player.startCase(GetParam());
        player.waitForPage();
    }
    player.openMenu();
    visit(DebugMenu::Instance()->object().getInTree<DebugMenuBase>());
    EXPECT_GT(presses, GetParam() < 0 ? 100 : 180);
}

INSTANTIATE_TEST_SUITE_P(AtTheTitleAndInEachCase, EveryDebugRow, testing::Values(-1, 0, 1));

} // namespace
} // namespace casebook::test
