#pragma once

#include "debug/pages/save_page.h"

namespace casebook {

class CardSetting;

/// One card's save record. The card's object learns of a change only when it next reads the record.
class DebugMenuCardData final : public MysteryPage {
public:
    DebugMenuCardData() : MysteryPage("Card") {}

private:
    Rows rowsOf(SaveDataMediator&) override;

    int index_ = 0;
};

/// Gives or takes every card, on its record and on its object.
class DebugMenuAllCard final : public MysteryPage {
public:
    DebugMenuAllCard() : MysteryPage("AllCard") {}

private:
    void mysteryFound() override;
    Rows rowsOf(SaveDataMediator&) override;
    void setAllOwning(bool isOwning);

    bool isAllOwning_ = false;
    std::vector<Handle<CardSetting>> cards_;
};

/// One card's object, which passes a change on to its record for the next save.
class DebugMenuMainCard final : public TablePage {
public:
    DebugMenuMainCard() : TablePage("Card") {}

private:
    Routine setUp() override;
    Rows rows() override;

    std::vector<Handle<CardSetting>> cards_;
    int index_ = 0;
};

} // namespace casebook
