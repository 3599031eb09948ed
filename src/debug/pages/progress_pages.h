#pragma once

#include "debug/pages/save_page.h"

namespace casebook {

class MysteryIDConverter;

/// Sets a mark on every mystery of the slot that was selected when the menu opened.
class DebugMenuAllEnvData final : public SavePage {
public:
    DebugMenuAllEnvData() : SavePage("AllEnvData") {}

private:
    Routine setUp() override;
    Rows rowsOf(SaveDataMediator& saves) override;

    bool isAllAppear_ = false;
    bool isAllPlaying_ = false;
    bool isAllClear_ = false;
    bool isAllNewClear_ = false;
    std::vector<int> envDataKeys_;
    int slot_ = 0;
};

/// The marks and ranks of any one mystery in the selected slot.
class DebugMenuEnvMysteryData final : public SavePage {
public:
    DebugMenuEnvMysteryData() : SavePage("Mystery Env") {}

private:
    Routine setUp() override;
    Rows rowsOf(SaveDataMediator& saves) override;
    Rows focusRows();
    void focusOn(int id);

    Handle<MysteryIDConverter> converter;
    int selectID = 0;
    int fileNo = 0;
};

/// Where the mystery being played resumes, and what its evaluation will count.
class DebugMenuMysteryData final : public SavePage {
public:
    DebugMenuMysteryData() : SavePage("MysteryData") {}

private:
    Routine setUp() override;
    Rows rowsOf(SaveDataMediator& saves) override;

    Handle<MysteryIDConverter> converter;
};

} // namespace casebook
