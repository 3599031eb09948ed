/*
 * Works the debug menu through its labelled widgets, taking "Closed" as the sign that the menu is
 * open. A page is reached from the top, wherever the menu was left, so a path means the same on
 * every call.
 */
#include "play/players/developer.h"

namespace casebook::test {

bool Developer::seesMenu() const {
    return sees(Target::widget("Closed"));
}

void Developer::openMenu() {
    if (!seesMenu()) {
        pressKey(platform::Key::Menu);
        waitFor(Target::widget("Closed"));
    }
}

void Developer::closeMenu() {
    pressRow("Closed");
    waitUntil("the debug menu has gone", [this] { return !seesMenu(); });
}

void Developer::openPage(const std::vector<std::string>& path) {
    openMenu();
    while (sees(Target::widget("Return"))) {
        pressRow("Return");
        waitFrames(); // The pass that met the press has still drawn the button.
    }
    for (const std::string& name : path) {
        pressRow(name);
    }
}

} // namespace casebook::test
