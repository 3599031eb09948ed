/*
 * Ties commands to flags, with each template serving both the case flags and the global ones. One
 * kind latches its condition and then acts, one follows the first matching rule, and one lets a
 * single command through. What they start runs on the event runner and is awaited, so the command
 * lasts as long as its effect.
 */
#include "frame/events/flags/flag_commands.h"

#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"

#include <algorithm>

namespace casebook {
namespace {

/// Empty, after an error in the log, for a rule that has no list.
Handle<EventAutoPlay> listOfRule(const Handle<SceneObject>& holder) {
    if (!holder) {
        Debug::LogError("FlgConfig AutoEvent Not Settiing");
        return {};
    }
    const auto list = holder->get<EventAutoPlay>();
    if (!list) {
        Debug::LogError("FlgConfig AutoEvent Not Component");
    }
    return list;
}

} // namespace

template <class Checker>
void LatchedCommand<Checker>::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Flags", Flags);
}

template <class Checker>
Routine LatchedCommand<Checker>::play(Handle<SceneObject> target) {
    // The latch must be refreshed before it is read. Flags that hold between two plays but no
    // longer at the next one go unnoticed.
    Flags.update();
    if (Flags.isApply()) {
        co_await run(doApply(target));
    }
}

template <class Checker>
Routine LatchedCommand<Checker>::doApply(Handle<SceneObject>) {
    co_await nextFrame();
}

template <class Param, class Latched>
void FlagOperation<Param, Latched>::describe(Fields& fields) {
    Latched::describe(fields);
    fields("ApplyFlags", ApplyFlags);
}

template <class Param, class Latched>
Routine FlagOperation<Param, Latched>::doApply(Handle<SceneObject>) {
    Param::applyFlags(ApplyFlags);
    co_return;
}

template <class Rule>
void FlagRules<Rule>::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Events", Events);
}

template <class Rule>
Routine FlagRules<Rule>::play(Handle<SceneObject>) {
    // The order of the rules decides: later rules that hold as well are not played, so a narrow
    // rule belongs before a broad one.
    const auto found = std::ranges::find_if(Events, &Rule::isCheckStartFlags);
    if (found == Events.end()) {
        co_return;
    }
    // The copy stays usable after the wait even if Events changes meanwhile, which the iterator
    // might not survive.
    const Rule rule = *found;
    if (const auto list = listOfRule(rule.AutoEvent)) {
        co_await runList(list->AutoEvents);
    }
    // The end flags are set after the list has finished, so its events still see the old values.
    // They are also set when the rule has no usable list.
    rule.setEndApplyFlags();
}

template <class Param>
void FlagGate<Param>::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("CheckFlags", CheckFlags)("PlayEvent", PlayEvent);
}

template <class Param>
Routine FlagGate<Param>::play(Handle<SceneObject>) {
    if (PlayEvent && BasicFlagChecker<Param>::isApply(CheckFlags)) {
        co_await runCommand(object(), PlayEvent);
    }
}

// The template bodies are in this source file, so a new combination needs its own line here or it
// will not link.
template class LatchedCommand<FlagChecker>;
template class LatchedCommand<GlobalFlagChecker>;
template class FlagOperation<FlagParam, EventFlagCheckerBase>;
template class FlagOperation<GlobalFlagParam, EventGlobalFlagCheckerBase>;
template class FlagRules<FlgConfig>;
template class FlagRules<GlobalFlgConfig>;
template class FlagGate<FlagParam>;
template class FlagGate<GlobalFlagParam>;

} // namespace casebook
