/*
 * Plays lists of events through the event runner, either straight from their holder or from a
 * last-in, first-out stack. One command copies a holder's list onto the stack, the stack's own
 * play takes lists off and runs them, and a third command discards lists unplayed.
 */
#include "frame/events/event_lists.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/main_start_cache.h"

namespace casebook {

void EventAutoPlay::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Comment", Comment)("AutoEvents", AutoEvents);
}

Routine EventAutoPlay::play(Handle<SceneObject>) {
    if (!AutoEvents.empty()) {
        co_await runList(AutoEvents);
    }
}

bool holdsList(const Handle<EventAutoPlay>& holder) {
    return holder && !holder->AutoEvents.empty();
}

Routine playListOf(Handle<EventAutoPlay> holder) {
    if (holdsList(holder)) {
        co_await runList(holder->AutoEvents);
    }
}

void EventAutoPlayStack::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("PlayType", PlayType)("SE", SE);
}

Routine EventAutoPlayStack::play(Handle<SceneObject>) {
    if (!StackEvents.empty()) {
        SE.play();
        // Each list is off the stack before it runs, and the stack is looked at again afterwards.
        // With A and then B pushed, AllPopPlay plays B first, then whatever B itself pushed, then
        // A.
        do {
            co_await runList(*popEvents());
        } while (PlayType == ePlayType::AllPopPlay && !StackEvents.empty());
    }
    co_await nextFrame();
}

std::optional<EventList> EventAutoPlayStack::popEvents() {
    if (StackEvents.empty()) {
        Debug::LogWarning("StackEvents Count 0 ! NOT POP!");
        return std::nullopt;
    }
    EventList top = std::move(StackEvents.back());
    StackEvents.pop_back();
    return top;
}

void EventPush::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("StackObj", StackObj)("PushEvents", PushEvents)("CleanStack", CleanStack);
}

Routine EventPush::play(Handle<SceneObject>) {
    const auto stack = StackObj->get<EventAutoPlayStack>();
    if (CleanStack) {
        // Clearing comes before the push, so the new list ends up as the only one.
        stack->clear();
    }
    stack->pushEvents(PushEvents->get<EventAutoPlay>()->AutoEvents);
    co_await nextFrame();
}

void EventAutoEventsPop::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("StackObj", StackObj)("UseCache", UseCache)("PopCount", PopCount);
}

void EventAutoEventsPop::created() {
    if (!StackObj) {
        Debug::LogError("StackObj NULL");
    }
}

Routine EventAutoEventsPop::play(Handle<SceneObject>) {
    for (int i = 0; i < PopCount; ++i) {
        // Popping beyond the end only logs: a PopCount of 3 on a single list drops it and warns
        // twice.
        resolveCache(StackObj, UseCache)->get<EventAutoPlayStack>()->popEvents();
    }
    co_await nextFrame();
}

} // namespace casebook
