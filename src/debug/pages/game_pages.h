#pragma once

#include "debug/pages/save_page.h"

namespace casebook {

class Timer;

/// The two volumes, as they sound and as they are stored.
class DebugMenuOption final : public SavePage {
public:
    DebugMenuOption() : SavePage("Option") {}

private:
    Rows rowsOf(SaveDataMediator& saves) override;
};

/// The speed of game time, which holds until the game itself next sets it.
class DebugMenuGame final : public TablePage {
public:
    DebugMenuGame() : TablePage("Game") {}

private:
    Rows rows() override;
};

/// The limit of the timed search.
class DebugMenuTimer final : public TablePage {
public:
    /// In seconds. The buttons step this, and not the limit that the timer had before.
    float DebugLimit = 60;

    DebugMenuTimer() : TablePage("Timer") {}

    void describe(Fields& fields) override { fields("DebugLimit", DebugLimit); }

private:
    Routine setUp() override;
    Rows rows() override;

    Handle<Timer> timer_;
};

} // namespace casebook
