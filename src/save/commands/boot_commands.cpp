/*
 * Runs a list of commands on the first boot only, and fills the place of a second list with a
 * one-frame wait. A flag in the system data remembers the first boot.
 */
#include "save/commands/boot_commands.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "save/save_data_mediator.h"

namespace casebook {

void EventPlayFirstBoot::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("FirstBootEvents", FirstBootEvents);
}

void EventPlayFirstBoot::created() {
    // An empty list is only logged; `play` then still marks the first boot as finished.
    if (FirstBootEvents.empty()) {
        Debug::LogError("Not Set FirstBootEvents !");
    }
}

Routine EventPlayFirstBoot::play(Handle<SceneObject>) {
    const InputBlock block;
    const auto mediator = SaveDataMediator::Instance();
    if (!mediator->getSystemData().FinishFirstBoot) {
        co_await runList(FirstBootEvents);
        // Saved after the list has run through, so a boot that is broken off plays it again.
        mediator->getSystemData().saveFinishFirstBoot(true);
    }
}

void EventPlayVU::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("VUEvents", VUEvents);
}

void EventPlayVU::created() {
    if (VUEvents.empty()) {
        Debug::LogError("Not Set VUEvents !");
    }
}

Routine EventPlayVU::play(Handle<SceneObject>) {
    co_await nextFrame();
}

} // namespace casebook
