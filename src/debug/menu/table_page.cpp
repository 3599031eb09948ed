/*
 * Runs a page as a table: draw() makes the rows and a button state for each, and execute() applies
 * the presses to those same rows by position.
 */
#include "debug/menu/table_page.h"

namespace casebook {

Routine TablePage::firstRun() {
    co_await onStart(0, name_);
    co_await setUp();
}

void TablePage::draw() {
    rows_ = rows();
    setItemMax(static_cast<int>(rows_.size()));
    for (int itemID = 0; const Row& row : rows_) {
        row.draw(*this, itemID++);
    }
}

void TablePage::execute() {
    // Emptied even when presses are refused, so no row outlives its pass.
    const Rows drawn = std::exchange(rows_, {});
    if (takesPresses()) {
        for (int itemID = 0; const Row& row : drawn) {
            row.execute(*this, itemID++);
        }
    }
}

TablePage::Rows operator+(TablePage::Rows upper, const TablePage::Rows& lower) {
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

} // namespace casebook
