#pragma once

#include "debug/menu/table_page.h"

namespace casebook {

class SaveDataMediator;
class SaveMysteryData;

/// A page that is empty until the save data may be read.
class SavePage : public TablePage {
protected:
    using TablePage::TablePage;

    virtual Rows rowsOf(SaveDataMediator& saves) = 0;

private:
    Rows rows() final;
};

/// A page about the mystery being played. It waits for one to begin, and ignores presses until then. It stays with that
/// mystery's record for as long as the menu is open.
class MysteryPage : public SavePage {
protected:
    using SavePage::SavePage;

    /// Takes what the page needs of `mysteryData_`, which has just been found.
    virtual void mysteryFound() {}

    std::shared_ptr<SaveMysteryData> mysteryData_;

private:
    Routine setUp() final;
    bool takesPresses() const final { return mysteryData_ != nullptr; }
};

/// The record of the mystery being played, once it has been read from the store.
std::shared_ptr<SaveMysteryData> loadedMystery();

} // namespace casebook
