#pragma once

#include "play/players/detective.h"

namespace casebook::test {

/// A player who also knows the debug menu.
class Developer : public Detective {
public:
    using Detective::Detective;

    bool seesMenu() const;
    /// With the Menu key, unless it is open.
    void openMenu();
    void closeMenu();
    /// Opens the menu, returns to its top and follows the sub-pages of these names.
    void openPage(const std::vector<std::string>& path);

    // A row or a button is named by the start of its text.
    void pressRow(std::string words) { tap(Target::widget(std::move(words))); }
    void pressLeftOf(std::string words) { tap(Target::widget(std::move(words), -1)); }
    void pressRightOf(std::string words) { tap(Target::widget(std::move(words), 1)); }
};

/// The shipped game in a development build, just launched on an empty store.
class DebugGameTest : public BasicPlayTest<Developer> {
protected:
    void SetUp() override {
        options.machine.isDevelopmentBuild = true;
        playShippedGame();
    }
};

} // namespace casebook::test
