/*
 * Builds the menu rows that edit cards, from two sides: the save records in mysteryData_ and the
 * card objects that MainSetting hands out. Both single-card pages share levelRows, which makes the
 * level rows and leaves the storing to a setter bound to the caller's record or object.
 */
#include "debug/pages/card_pages.h"

#include "deduction/cards/card_setting.h"
#include "frame/scenes/case/main_setting.h"
#include "save/mystery/save_mystery_data.h"

namespace casebook {
namespace {

using Rows = TablePage::Rows;
using SetLevel = std::function<void(eCardTextType type, int level)>;

// The levels are indexed by the numeric value of the text type. bind_front copies the setter and
// fixes the type, so a row still works after this call has returned: choosing 3 in the AgeLv row
// calls set(eCardTextType::Age, 3).
Rows levelRows(const CardSetting::Levels& levels, std::string_view categoryLabel, const SetLevel& set) {
    const auto level = [&](std::string_view label, eCardTextType type) {
        return Row::number(label, levels[size_t(type)], {0, 5}, std::bind_front(set, type));
    };
    return {
        level("TextLv    : ", eCardTextType::Text),    level("TitleLv   : ", eCardTextType::Title),
        level("NameLv    : ", eCardTextType::Name),    level("AgeLv     : ", eCardTextType::Age),
        level(categoryLabel, eCardTextType::Category),
    };
}

} // namespace

Rows DebugMenuCardData::rowsOf(SaveDataMediator&) {
    if (!mysteryData_ || mysteryData_->Cards.empty()) {
        return {};
    }
    // The level rows keep a pointer to this element, so they must not outlive a change that
    // reallocates Cards.
    SaveCardData& card = mysteryData_->Cards[index_];
    const Rows heading{
        Row::picker(card.Name, index_, mysteryData_->Cards.size()),
        // Past the save word, so it holds only until the record is next loaded.
        Row::offOn("Owning    : ", card.IsOwning),
    };
    return heading + levelRows(card.Levels, "CateLv    : ", std::bind_front(&SaveCardData::setLv, &card));
}

void DebugMenuAllCard::mysteryFound() {
    cards_ = MainSetting::getCards();
}

Rows DebugMenuAllCard::rowsOf(SaveDataMediator&) {
    return {Row::offOn("AllOwning: ", isAllOwning_, [this](bool on) { setAllOwning(on); })};
}

void DebugMenuAllCard::setAllOwning(bool isOwning) {
    isAllOwning_ = isOwning;
    for (SaveCardData& record : mysteryData_->Cards) {
        record.setOwning(isOwning);
    }
    // The records were set by the loop above, so the objects are told with false here, where the
    // single-card page passes true. An entry may be null and is then passed over.
    for (const auto& card : cards_) {
        if (card) {
            card->setOwning(isOwning, false);
        }
    }
}

Routine DebugMenuMainCard::setUp() {
    cards_ = MainSetting::getCards();
    return {};
}

Rows DebugMenuMainCard::rows() {
    // The empty test has to come first, because index_ starts at 0 and that is no valid position
    // in an empty list. A null entry ends the same way, with no rows.
    const auto card = cards_.empty() ? nullptr : cards_[index_];
    if (!card) {
        return {};
    }
    const Rows heading{
        Row::picker(card->name(), index_, cards_.size()),
        Row::offOn("Owning    : ", card->isOwning(), [=](bool on) { card->setOwning(on, true); }),
    };
    return heading +
           levelRows(card->getLvs(), "CategoryLv: ", [=](eCardTextType type, int lv) { card->setLv(type, lv, true); });
}

} // namespace casebook
