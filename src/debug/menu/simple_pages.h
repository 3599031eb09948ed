#pragma once

#include "debug/menu/table_page.h"

namespace casebook {

/// A page without rows, which only leads to its sub-pages.
class FolderPage : public DebugMenuBase {
public:
    void draw() final {}
    void execute() final {}
};

class DebugMenuTop final : public FolderPage {
public:
    std::string Name = "MenuTop";

    void describe(Fields& fields) override { fields("Name", Name); }

private:
    Routine firstRun() override { return onStart(0, Name); }
};

/// Rows that change nothing of the game, for trying the menu itself.
class DebugMenuSample final : public TablePage {
public:
    DebugMenuSample() : TablePage("Sample") {}

private:
    Rows rows() override;

    std::array<int, 7> counts_{};
    std::array<bool, 8> flgs_{};
};

} // namespace casebook
