/*
 * Chooses one talk from a list by flags and owned cards, and plays it. The rules are tested in
 * list order and the first that holds wins, so a narrow rule has to stand before a broader one.
 * Its end flags are applied only after the talk has ended.
 */
#include "dialogue/talk/commands/operate_talk_event.h"

#include "dialogue/talk/runner/call_talk_event.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {

void OperateTalkEventParam::describe(Fields& fields) {
    fields("StartCheckFlags", StartCheckFlags)("EndApplyFlags", EndApplyFlags);
    fields("GetCardNames", GetCardNames)("TalkEvent", TalkEvent);
}

// Both conditions must hold. Cards are tested first, so the flags are not evaluated when a card is
// missing.
bool OperateTalkEventParam::isCheckStartFlags() const {
    FlagParam::DebugDraw("isCheckStartFlags", StartCheckFlags);
    return ownsAllCards(GetCardNames) && FlagChecker::isApply(StartCheckFlags);
}

void OperateTalkEventParam::setEndApplyFlags() const {
    FlagParam::DebugDraw("setEndApplyFlags", EndApplyFlags);
    FlagParam::applyFlags(EndApplyFlags);
}

// Also null when there is no current mystery.
std::shared_ptr<SaveCardData> OperateTalkEventParam::getCardData(std::string_view name) {
    const auto mystery = currentMystery();
    return mystery ? mystery->getCardData(name) : nullptr;
}

void OperateTalkEvent::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("TalkEvents", TalkEvents);
}

Routine OperateTalkEvent::play(Handle<SceneObject>) {
    if (const auto found = std::ranges::find_if(TalkEvents, &OperateTalkEventParam::isCheckStartFlags);
        found != TalkEvents.end()) {
        // Copied because the talk runs over many frames, and the iterator would not survive a
        // change to the list.
        const OperateTalkEventParam rule = *found;
        Debug::Log("Selected Event = {}", rule.TalkEvent->name());
        co_await runCommand(object(), rule.TalkEvent);
        rule.setEndApplyFlags();
    }
    co_await nextFrame();
}

} // namespace casebook
