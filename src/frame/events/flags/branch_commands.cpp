/*
 * Chooses one of several commands, by the selected mystery or by the edition, and plays it through
 * the event runner. The chosen command gets its own waits and count there, and the choosing
 * command ends only after it. An empty choice plays nothing.
 */
#include "frame/events/flags/branch_commands.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/settings/language.h"
#include "save/save_data_mediator.h"

#include <algorithm>

namespace casebook {

void EventSelectIDCheck::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("MysteryIDs", MysteryIDs)("SuccessEvent", SuccessEvent)("FailedEvent", FailedEvent);
}

void EventSelectIDCheck::created() {
    if (MysteryIDs.empty()) {
        Debug::LogWarning("MysteryIDs None!!");
    } else if (!SuccessEvent && !FailedEvent) {
        // One empty side is allowed, since that outcome then simply does nothing.
        Debug::LogWarning("EventNone!");
    }
}

Routine EventSelectIDCheck::play(Handle<SceneObject> target) {
    const int selected = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    // With IDs 2 and 5, a selected 5 leads to SuccessEvent and a 3 to FailedEvent. An empty list
    // leads to FailedEvent for each selection.
    const bool isListed = std::ranges::find(MysteryIDs, selected) != MysteryIDs.end();
    if (const auto command = isListed ? SuccessEvent : FailedEvent) {
        co_await runCommand(target, command);
    }
}

void EventBranchPackage::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("WorldWideStarter", WorldWideStarter)("JPNStarter", JPNStarter)("JPNComplete", JPNComplete);
}

Routine EventBranchPackage::play(Handle<SceneObject> target) {
    if (const auto command = commandOfEdition()) {
        co_await runCommand(target, command);
    }
}

Handle<EventItemBase> EventBranchPackage::commandOfEdition() const {
    switch (PackageParam::getROMType()) {
        case eROM::WorldWideStarter: return WorldWideStarter;
        case eROM::JPNStarter: return JPNStarter;
        case eROM::JPNComplete: return JPNComplete;
        default: return {};
    }
}

} // namespace casebook
