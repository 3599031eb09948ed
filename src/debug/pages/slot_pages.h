#pragma once

#include "debug/pages/save_page.h"

namespace casebook {

/// The release version that the store remembers.
class DebugMenuReleaseVersion final : public SavePage {
public:
    DebugMenuReleaseVersion() : SavePage("Release Version") {}

private:
    Rows rowsOf(SaveDataMediator& saves) override;
};

/// The selected slot's mystery and play time.
class DebugMenuSlotData final : public SavePage {
public:
    DebugMenuSlotData() : SavePage("Slot") {}

private:
    Rows rowsOf(SaveDataMediator& saves) override;
};

/// Selects, begins and deletes slots.
class DebugMenuSystemData final : public SavePage {
public:
    DebugMenuSystemData() : SavePage("SystemData") {}

private:
    Rows rowsOf(SaveDataMediator& saves) override;
};

} // namespace casebook
