#pragma once

#include "debug/debug_menu_factory.h"
#include "support/game_fixture.h"

namespace casebook::test {

/// The bare game with a debug menu that the test writes.
class DebugFixture : public GameFixture {
protected:
    /// `pages` is a YAML list of the objects below the menu.
    void writeMenu(std::string_view pages) {
        writeScene("debug", format("- {{DebugMenu: {{Skin: .}}, GuiSkin: {{}}, children: {}}}", pages));
    }

    void openMenu() {
        DebugMenuFactory::Instance()->createDebugMenu();
        player.waitFrames(2);
    }

    /// With `step` -1 or 1, the side button of that row.
    void press(std::string words, int step = 0) {
        player.tap(Target::widget(std::move(words), step));
        player.waitFrames();
    }
};

} // namespace casebook::test
