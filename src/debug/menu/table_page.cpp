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
    for (int itemID = 0; const Row& row : std::exchange(rows_, {})) {
        row.execute(*this, itemID++);
    }
}

} // namespace casebook
