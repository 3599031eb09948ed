#pragma once

#include "support/play_test.h"

namespace casebook::test {

/// A player who knows the shipped game's screens.
class Detective : public Player {
public:
    using Player::Player;

    /// From a launch, through the logo and a first boot's notice, until the title menu can be touched.
    void reachTitle();
    /// From the title.
    void openOptions();

    /// From a launch to the save slots.
    void reachSlots();
    /// From the save slots to the case list, beginning the slot if it is free.
    void openSlot(int slot);
    /// From the case list to the start menu of the case with that id.
    void pickCase(int id);
};

/// The shipped game, just launched on an empty store.
class GameTest : public BasicPlayTest<Detective> {
protected:
    void SetUp() override { playShippedGame(); }
};

} // namespace casebook::test
