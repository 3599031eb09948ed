#pragma once

#include "debug/pages/save_page.h"

namespace casebook {

class SaveGameData;

/// The rows that choose one flag of a set and flip it. They show a copy of the flag, taken when it was chosen.
class FlagEditor {
public:
    using Read = std::function<bool(int id)>;
    /// Sets the flag and stores it.
    using Write = std::function<void(int id, bool on)>;

    /// Until this is called the rows must not be pressed.
    void open(Read read, Write write);
    void reread() { isFlgOn_ = read_(index_); }

    TablePage::Rows rows(int flagCount);
    /// Makes the id go in hundreds.
    Row speedRow() { return Row::toggle("HighSpeed : ", isHighSpeed_); }

private:
    Read read_;
    Write write_;
    int index_ = 0;
    bool isFlgOn_ = false;
    bool isHighSpeed_ = false;
};

/// The flags of the mystery being played.
class DebugMenuFlagData final : public MysteryPage {
public:
    DebugMenuFlagData() : MysteryPage("Flag") {}

private:
    void mysteryFound() override;
    Rows rowsOf(SaveDataMediator&) override;

    FlagEditor flag_;
};

/// The flags of the slot that was selected when the menu opened.
class DebugMenuGlobalFlagData final : public SavePage {
public:
    DebugMenuGlobalFlagData() : SavePage("GlobalFlag") {}

private:
    Routine setUp() override;
    Rows rowsOf(SaveDataMediator&) override;

    /// It lives as long as the mediator.
    SaveGameData* gameData_ = nullptr;
    FlagEditor flag_;
};

/// Which markers have been looked at. Choosing a set of markers here also makes it the game's current one.
class DebugMenuMarkerFlagData final : public MysteryPage {
public:
    DebugMenuMarkerFlagData() : MysteryPage("MarkerFlag") {}

private:
    void mysteryFound() override;
    Rows rowsOf(SaveDataMediator&) override;
    void chooseSet();

    FlagEditor flag_;
    std::vector<int> keys_;
    int keyIndex_ = 0;
    int key_ = 0;
};

/// Which questions have been answered wrongly.
class DebugMenuMissFlagData final : public MysteryPage {
public:
    DebugMenuMissFlagData() : MysteryPage("MissFlag") {}

private:
    void mysteryFound() override;
    Rows rowsOf(SaveDataMediator&) override;

    FlagEditor flag_;
};

} // namespace casebook
