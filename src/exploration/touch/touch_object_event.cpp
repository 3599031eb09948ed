/*
 * Chooses how a touch object reacts and plays the auto event of that choice. `checkCallEvent`
 * gives an index into `EventParameters`, which the caller keeps and later hands to
 * `playAutoEvent`, so the list must not be reordered in between.
 */
#include "exploration/touch/touch_object_event.h"

#include "dialogue/talk/runner/talk_interrupt.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"

namespace casebook {

void TouchObjEventParam::describe(Fields& fields) {
    fields("EventCode", EventCode)("Flag", Flag)("ApplyFlags", ApplyFlags)("AutoEvent", AutoEvent);
    fields("Interrupt", Interrupt)("AfterTalkAutoEvent", AfterTalkAutoEvent);
    fields("LoadAsyncSceneNames", LoadAsyncSceneNames);
}

TouchObjectEvent::Call TouchObjectEvent::checkCallEvent() const {
    // The order of the list is its priority: if entries 1 and 3 both hold, the result is index 1.
    // When none holds, the default `Call` with index -1 converts to false.
    const auto found = std::ranges::find_if(EventParameters, [](const auto& each) { return each.Flag.isCheckFlags(); });
    if (found == EventParameters.end()) {
        return {};
    }
    return {found->EventCode, static_cast<int>(found - EventParameters.begin())};
}

bool TouchObjectEvent::checkIndex(int index) const {
    const bool isInRange = index >= 0 && index < std::ssize(EventParameters);
    if (!isInRange) {
        Debug::LogWarning("setApplyFlags Index Over");
    }
    return isInRange;
}

bool TouchObjectEvent::isAutoEvent(int index) const {
    // The range check has to come first, since the element access does not check the index itself.
    return checkIndex(index) && holdsList(EventParameters[size_t(index)].AutoEvent);
}

Routine TouchObjectEvent::playAutoEvent(int index) {
    if (isAutoEvent(index)) {
        co_await runList(EventParameters[size_t(index)].AutoEvent->AutoEvents);
    }
}

} // namespace casebook
