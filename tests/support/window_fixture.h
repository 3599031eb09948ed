#pragma once

#include "support/game_fixture.h"

namespace casebook::test {

/// Adds the talk settings, the yes/no window, the quit window and a few messages to the resident scene: 1 "Sure?",
/// 2 with the pages "One", "Two" and "Three", and 40 "Quit?".
class WindowFixture : public GameFixture {
protected:
    /// `talkSetting` holds the fields of the `TalkSetting`.
    explicit WindowFixture(std::string_view talkSetting = "");

    static float blockDepth();
};

} // namespace casebook::test
