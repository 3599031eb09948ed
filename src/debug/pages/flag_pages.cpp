/*
 * Connects one kind of editor to four sets of flags. A page opens its FlagEditor with a reader and
 * a writer bound to its save object, then joins the editor's rows to its own. Each writer sets the
 * flag first and then calls the update or save that stores it. The editor shows a copy, which must
 * be reread whenever the chosen id or the set behind the reader changes.
 */
#include "debug/pages/flag_pages.h"

#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {

using Rows = TablePage::Rows;

// Ends by calling the new reader for the current index, so the object behind it must be ready by
// now.
void FlagEditor::open(Read read, Write write) {
    read_ = std::move(read);
    write_ = std::move(write);
    reread();
}

Rows FlagEditor::rows(int flagCount) {
    // Moving to another id only fetches that flag; nothing is written until the toggle is pressed.
    const auto choose = [this](int id) {
        index_ = id;
        reread();
    };
    const auto set = [this](bool on) {
        isFlgOn_ = on;
        write_(index_, on);
    };
    // The last id is one below the count: a set of 128 flags offers 0 to 127, in steps of 100 at
    // high speed and of 1 otherwise.
    return {
        Row::number("FlagID    : ", index_, {0, flagCount - 1, isHighSpeed_ ? 100 : 1}, choose),
        Row::toggle("Flg       : ", isFlgOn_, set),
    };
}

void DebugMenuFlagData::mysteryFound() {
    flag_.open(std::bind_front(&SaveMysteryData::isFlagOn, mysteryData_), [this](int id, bool on) {
        mysteryData_->setFlag(id, on);
        mysteryData_->updateFlagData();
    });
}

Rows DebugMenuFlagData::rowsOf(SaveDataMediator&) {
    return flag_.rows(SaveMysteryData::FlagCount) + Rows{flag_.speedRow()};
}

Routine DebugMenuGlobalFlagData::setUp() {
    // Until this wait is over gameData_ stays null, and rowsOf gives no rows that could call the
    // unopened editor.
    co_await untilSaveDataIsReady();
    gameData_ = &currentGame();
    flag_.open(std::bind_front(&SaveGlobalFlagData::isFlagOn, &gameData_->getGlobalFlag()), [this](int id, bool on) {
        gameData_->getGlobalFlag().setFlag(id, on);
        gameData_->saveGlobalFlag();
    });
}

Rows DebugMenuGlobalFlagData::rowsOf(SaveDataMediator&) {
    return gameData_ ? flag_.rows(SaveGlobalFlagData::FlagCount) + Rows{flag_.speedRow()} : Rows();
}

void DebugMenuMarkerFlagData::mysteryFound() {
    flag_.open(std::bind_front(&SaveMysteryData::isMarkerFlagOn, mysteryData_), [this](int id, bool on) {
        mysteryData_->setMarkerFlag(id, on);
        mysteryData_->updateMarkerFlagData();
    });
    mysteryData_->getMarkerKeys(keys_);
    key_ = mysteryData_->getTmpMarkerParamID();
    // If the current key is not in the list, keyIndex_ keeps its value while the row's label still
    // shows the real key.
    if (const auto place = std::ranges::find(keys_, key_); place != keys_.end()) {
        keyIndex_ = static_cast<int>(place - keys_.begin());
    }
}

Rows DebugMenuMarkerFlagData::rowsOf(SaveDataMediator&) {
    return Rows{Row::picker(format("MarkerID  : {}", key_), keyIndex_, keys_.size(), [this] { chooseSet(); })} +
           flag_.rows(SaveMysteryData::MarkerFlagCount);
}

void DebugMenuMarkerFlagData::chooseSet() {
    key_ = keys_[keyIndex_];
    mysteryData_->setMarkerParamID(key_);
    mysteryData_->updateLastMarkerParamIDData();
    // Must follow setMarkerParamID: the copy was read from the set chosen before, and the same id
    // may differ in the new one.
    flag_.reread();
}

void DebugMenuMissFlagData::mysteryFound() {
    flag_.open(std::bind_front(&SaveMysteryData::isMissFlagOn, mysteryData_), [this](int id, bool on) {
        mysteryData_->setMissFlag(id, on);
        mysteryData_->updateMissFlagData();
    });
}

Rows DebugMenuMissFlagData::rowsOf(SaveDataMediator&) {
    return flag_.rows(SaveMysteryData::MissFlagCount);
}

} // namespace casebook
