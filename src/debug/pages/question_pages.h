#pragma once

#include "debug/pages/save_page.h"

// Either side button of a row sets the flags that the terms ask for; which of them was pressed only labels the row.
// Both pages are empty unless the mystery's terms were loaded when they started.
namespace casebook {

class SaveQuestionData;
class TermsChecker;

/// Fulfils the terms of one question of the board.
class DebugMenuQuestion final : public MysteryPage {
public:
    DebugMenuQuestion() : MysteryPage("Question") {}

private:
    void mysteryFound() override;
    Rows rowsOf(SaveDataMediator&) override;
    Row clearRow(SaveQuestionData& question);

    Handle<TermsChecker> checker_;
    int index_ = 0;
    /// By question. Later ones cannot be cleared from here.
    std::array<bool, 6> isClear_{};
};

/// Fulfils the terms of all questions.
class DebugMenuAllQuestion final : public TablePage {
public:
    DebugMenuAllQuestion() : TablePage("AllQuestion") {}

private:
    Routine setUp() override;
    Rows rows() override;

    Handle<TermsChecker> checker_;
    bool isAllClear_ = false;
    bool isAllAppear_ = false;
    bool isAllUnLock_ = false;
};

} // namespace casebook
