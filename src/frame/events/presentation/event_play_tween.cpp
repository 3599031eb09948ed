/*
 * Starts the sounds beside the tweens, then works through the targets in order and, if told to,
 * waits until their trees are still.
 */
#include "frame/events/presentation/event_play_tween.h"

#include "frame/log/debug.h"
#include "frame/scenes/main_start_cache.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"

namespace casebook {

void TweenObj::describe(Fields& fields) {
    fields("Target", Target)("EventNames", EventNames)("UseCache", UseCache)("Delay", Delay);
}

void EventPlayTween::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("tweenTarget", tweenTarget)("WaitEvent", WaitEvent)("SEDatas", SEDatas)("IsForceActive", IsForceActive);
}

Routine EventPlayTween::play(Handle<SceneObject>) {
    if (!SEDatas.empty()) {
        start(playInTurn(SEDatas));
    }
    // A copy, so that a change to the member list while this routine is suspended cannot upset the
    // loops.
    const auto entries = tweenTarget;
    for (const TweenObj& entry : entries) {
        // Awaited one by one, so delays add up: with 0.5 and 1 the second target starts after 1.5
        // seconds.
        co_await startTweens(entry);
    }
    if (WaitEvent) {
        for (const TweenObj& entry : entries) {
            co_await until([&] { return !platform::isTweeningInTree(resolveCache(entry.Target, entry.UseCache)); });
        }
    }
}

Routine EventPlayTween::startTweens(TweenObj entry) {
    const auto target = resolveCache(entry.Target, entry.UseCache);
    if (target && IsForceActive) {
        // Comes before the delay, so the object is already active while its tweens are held back.
        target->setActiveWithChildren(true);
    }
    if (entry.Delay > 0) {
        co_await waitSeconds(entry.Delay);
    }
    // Checked again, since the object may have gone during the delay.
    if (target) {
        playTweensInTree(*target, entry.EventNames);
    }
}

void playTweensInTree(const SceneObject& root, const std::vector<std::string>& names) {
    for (const auto& tweens : root.getAllInTree<platform::NamedTweens>(Include::Inactive)) {
        for (const std::string& name : names) {
            if (tweens->play(name)) {
                Debug::Log("Play TweenEvent : {}", name);
            }
        }
    }
}

} // namespace casebook
