/*
 * Serves two buttons of the card pages. One gathers the owned cards of its kind at set-up, and
 * each press pours that same collection into a list before playing the follow-up events. The other
 * takes the card at the centre of a list, settles the scroll, charges the player and starts a talk
 * whose name is built from the card.
 */
#include "ui/guide/card_pages.h"

#include "deduction/cards/card_setting.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "ui/lists/card_lists.h"

namespace casebook {
namespace {

/// Such as "card001_evi_001_01_00_00_00_00", for a card whose text has been raised once.
std::string hintTalkName(const CardSetting& card) {
    // In this mode the levels play no part, so a card has a single talk.
    if (MainStateMng::isSearchCriminalMode()) {
        return card.name() + "_search_criminal";
    }
    std::string name = card.name();
    // Levels 1 and 0 turn "card001" into "card001_01_00"; the order of the levels matters.
    for (const int level : card.getLvs()) {
        name += format("_{:02}", level);
    }
    return name;
}

} // namespace

void EventTopCardSelect::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("CardList", CardList)("CardType", CardType)("SelectSE", SelectSE);
    fields("SelectEvent", SelectEvent)("SubEvents", SubEvents);
}

Routine EventTopCardSelect::onStart() {
    // Emptying first keeps a repeated set-up from listing a card twice.
    cardList_.clear();
    for (const auto& card : MainSetting::getCardDic()) {
        if (card->isOwning() && lists(*card)) {
            cardList_.emplace_back(card->object());
        }
    }
    // `enabled` may have run while the list was still empty and disabled the button, so its state
    // is worked out again.
    updateButton();
    letgo();
    return {};
}

bool EventTopCardSelect::lists(const CardSetting& card) const {
    switch (card.getCardType()) {
        case eCardType::Sus:
        case eCardType::Vic: return CardType == eTopCardType::Chr;
        case eCardType::Evi: return CardType == eTopCardType::Evi;
        case eCardType::Tes: return CardType == eTopCardType::Tes;
        // Cards of other types appear under none of the three buttons.
        default: return false;
    }
}

void EventTopCardSelect::updateButton() const {
    if (const auto button = object().get<platform::Button>()) {
        button->setAvailable(!cardList_.empty());
    }
}

Routine EventTopCardSelect::play(Handle<SceneObject>) {
    SelectSE.play();
    CardList->clear();
    CardList->addItems(cardList_);
    // A single card leaves nothing to scroll to.
    CardList->setTouchScroll(cardList_.size() > 1);
    co_await playListOf(SelectEvent);
    co_await playListOf(SubEvents ? SubEvents->get<EventAutoPlay>() : nullptr);
}

void EventHelp::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("TalkEvent", TalkEvent)("SE", SE)("ScrollList", ScrollList);
}

void EventHelp::created() {
    if (!TalkEvent) {
        Debug::LogError("TalkEvent NULL");
    }
    if (!ScrollList) {
        Debug::LogError("ScrollList NULL");
    }
}

Routine EventHelp::play(Handle<SceneObject>) {
    const auto centered = ScrollList->getCenterObj();
    const auto card = centered ? centered->get<CardSetting>() : nullptr;
    // With no centred item, or one that is not a card, the press ends before anything is played or
    // charged.
    if (!card) {
        co_return;
    }
    const InputBlock block;
    SE.play();
    if (ScrollList->isTouchScroll()) {
        // The target is the item already at the centre, so this only evens out its position. The
        // wait lasts as long as the scroll, and the talk starts after it.
        ScrollList->scrollToItem(ScrollList->getCenterIndex(), ScrollTime);
        co_await waitSeconds(ScrollTime);
    }
    // Without a current mystery the hint still plays, at no cost.
    if (const auto mystery = currentMystery()) {
        mystery->addDetectiveMinusNum(DETECTIVE_POWER_MINUS_GET_HINT);
    }
    TalkEvent->setEventDirect(hintTalkName(*card));
    co_await runCommand(object(), TalkEvent);
}

} // namespace casebook
