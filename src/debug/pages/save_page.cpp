/*
 * Gives save pages no rows until the save data exists and has finished its setup, and holds a
 * mystery page's setup back until the played mystery's record is equally ready.
 */
#include "debug/pages/save_page.h"

#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {

TablePage::Rows SavePage::rows() {
    const auto saves = SaveDataMediator::Instance();
    return saves && saves->isEndSetup() ? rowsOf(*saves) : Rows();
}

Routine MysteryPage::setUp() {
    co_await until([] { return loadedMystery() != nullptr; });
    mysteryData_ = loadedMystery();
    mysteryFound();
}

std::shared_ptr<SaveMysteryData> loadedMystery() {
    const auto mystery = currentMystery();
    return mystery && mystery->isEndSetup() ? mystery : nullptr;
}

} // namespace casebook
