/*
 * Fills the list with the cases that have appeared and answers the player's pick. `onStart` waits
 * for the instances and for the entries' own setup before `build` reads them. Until
 * `isFinishSetup` holds, neither `everyFrame` nor `play` acts. A pick is saved first, then handed
 * to the menu, and last the event list runs.
 */
#include "ui/lists/sl_mystery_select.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "save/catalogue/mystery_setting.h"
#include "save/catalogue/select_menu_setting.h"
#include "save/mystery_id_converter.h"
#include "save/save_data_mediator.h"

#include <algorithm>
#include <set>

namespace casebook {
namespace {

// The multiset sorts the numbers and keeps duplicates: 3, 1, 3 gives 1, 3, 3, with one warning for
// the second 3.
std::multiset<int> appearedFileNumbers(const std::vector<Handle<MysterySetting>>& entries) {
    std::multiset<int> numbers;
    for (const auto& entry : entries) {
        if (entry->isAppear()) {
            const int number = MysteryIDConverter::Instance()->getFileID(entry->getMysteryID());
            if (numbers.contains(number)) {
                Debug::LogWarning("Same File No!!! : {}", number);
            }
            numbers.insert(number);
        }
    }
    return numbers;
}

} // namespace

void SLMysterySelect::describe(Fields& fields) {
    SLBase::describe(fields);
    fields("EventObj", EventObj)("SelectMenu", SelectMenu)("ListItems", ListItems)("SE", SE);
}

void SLMysterySelect::created() {
    if (!EventObj) {
        Debug::LogError("EventObj NULL");
    }
    if (!SelectMenu) {
        Debug::LogError("SelectMenu NULL");
    }
    if (!ListItems) {
        Debug::LogError("ListItems NULL");
    }
    pleaseWait();
    onAwake();
}

void SLMysterySelect::everyFrame() {
    if (isFinishSetup()) {
        onUpdate();
    }
}

Routine SLMysterySelect::onStart() {
    co_await untilFound(&BlockAllIcon::isInstance, "BlockAllIcon Instance Find Miss");
    co_await untilFound(&SaveDataMediator::isInstance, "SaveDataMediator Instance Find Miss");
    co_await run(untilEntriesAreSetUp());
    build(allEntries());
    letgo();
}

SLMysterySelect::Entries SLMysterySelect::allEntries() const {
    return ListItems->getAllInTree<MysterySetting>(Include::Inactive);
}

Routine SLMysterySelect::untilEntriesAreSetUp() {
    // The entries are collected anew at each check, so one that is added meanwhile is waited for
    // too. Without entries the condition holds at once.
    co_await until([this] { return std::ranges::all_of(allEntries(), &MysterySetting::isFinishSetup); });
}

void SLMysterySelect::build(const Entries& entries) {
    clear();
    const int selectedID = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    Handle<SceneObject> selected;
    // Going from the sorted numbers back to the entries makes the order independent of how the
    // entries lie in the tree.
    for (const int number : appearedFileNumbers(entries)) {
        const int id = MysteryIDConverter::Instance()->getMysteryID(number);
        if (const auto entry = std::ranges::find(entries, id, &MysterySetting::getMysteryID); entry != entries.end()) {
            addItem((*entry)->object());
            selected = id == selectedID ? (*entry)->object() : selected;
        }
    }
    setTouchScroll(getCount() > 1);
    // If the saved case is not listed, `searchItem` gives -1, and the list does not scroll.
    scrollToItem(searchItem(selected), 0);
}

Routine SLMysterySelect::play(Handle<platform::Control>) {
    const auto picked = isFinishSetup() ? pickedObject() : nullptr;
    const auto entry = picked ? picked->get<MysterySetting>() : nullptr;
    // An unfinished setup, a tap off the centre and a locked case all end here, before anything is
    // played or saved.
    if (!entry || entry->isLock()) {
        co_return;
    }
    SE.play();
    // Lives until the routine ends, so input stays blocked while the events run and no second pick
    // can overlap this one.
    const InputBlock block;
    currentGame().saveSelectMysteryID(entry->getMysteryID());
    currentGame().saveDate();
    SelectMenu->setSelectMystery(entry);
    co_await runList(EventObj->AutoEvents);
}

} // namespace casebook
