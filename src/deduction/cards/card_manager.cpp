/*
 * Keeps a register of cards with a release mark for each, and late in the frame returns the pooled
 * objects of the marked ones through `CardResource`. Marking a card that isn't registered does
 * nothing.
 */
#include "deduction/cards/card_manager.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"

namespace casebook {
namespace {

struct First {
    Handle<CardManager> instance;
};

} // namespace

Handle<CardManager> CardManager::Instance() {
    return perRun<First>().instance;
}

void CardManager::created() {
    // The first manager created in a run stays the instance; a later one doesn't replace it.
    if (!Instance()) {
        perRun<First>().instance = this;
    }
}

void CardManager::Entry(CardSetting& card) {
    cards_.push_back({card});
}

void CardManager::Remove(const CardSetting& card) {
    std::erase_if(cards_, [&](const Registration& each) { return each.card.get() == &card; });
}

void CardManager::ChangeShift(const CardSetting& card, bool isShift) {
    const auto found = std::ranges::find(cards_, &card, [](const Registration& each) { return each.card.get(); });
    if (found != cards_.end()) {
        found->isShift = isShift;
    }
}

void CardManager::lateFrame() {
    for (Registration& each : cards_) {
        // The mark is cleared even if the card is gone, so one request releases once.
        if (std::exchange(each.isShift, false) && each.card) {
            CardResource::removeAll(*each.card);
        }
    }
}

} // namespace casebook
