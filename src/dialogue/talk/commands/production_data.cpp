/*
 * Carries out the steps of a production, each a clip, an event command or both, on target objects
 * of their own. `setup` must come first, because a part whose component was not found is silently
 * skipped later. The caller then goes through `waitPlay`, `play` and `waitPlaying` for each step,
 * and calls `cleanup` when nothing plays any more.
 */
#include "dialogue/talk/commands/production_data.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/main_start_cache.h"
#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

// Gives null with a warning when the target cannot be resolved or lacks the component. The warning
// reads the name from `TargetObj`, so that must be set, which `ProductionData::setup` checks
// beforehand.
template <class Wanted>
Handle<Wanted> findOnTarget(const ProductionPart& part, std::string_view kind) {
    const auto target = resolveCache(part.TargetObj, part.UseCache);
    const auto found = target ? target->get<Wanted>() : nullptr;
    if (!found) {
        Debug::LogWarning("{} NULL!!! : {}", kind, part.TargetObj->name());
    }
    return found;
}

// A time of zero or less means no delay, and a time without a target is ignored.
bool hasDelay(const ProductionPart& part) {
    return part.TargetObj && part.WaitPlayTime > 0;
}

bool isAwaited(const ProductionPart& part) {
    return part.TargetObj && part.IsWait;
}

Routine delay(float seconds) {
    co_await waitSeconds(seconds);
}

// Takes the part by value so that the routine keeps its own copy. The lambda refers to that copy,
// which stays alive for the whole wait.
template <class Part>
Routine untilEnded(Part part) {
    co_await until([&] { return !part.isPlaying(); });
}

Routine inTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
}

} // namespace

void ProductionPart::describe(Fields& fields) {
    fields("TargetObj", TargetObj)("WaitPlayTime", WaitPlayTime)("UseCache", UseCache)("IsWait", IsWait);
}

Routine ProductionPart::waitPlay() const {
    return hasDelay(*this) ? delay(WaitPlayTime) : Routine();
}

void AnimationData::describe(Fields& fields) {
    ProductionPart::describe(fields);
    fields("AnimeName", AnimeName);
}

void AnimationData::setup() {
    anime_ = findOnTarget<platform::ClipPlayer>(*this, "Animation");
}

void AnimationData::playAnime() const {
    if (anime_) {
        anime_->object().setActiveWithChildren(true);
        anime_->play(AnimeName);
    }
}

bool AnimationData::isPlaying() const {
    // Asks for this clip by name, so another clip on the same player does not count as playing.
    return anime_ && anime_->isPlaying(AnimeName);
}

Routine AnimationData::waitPlaying() const {
    return untilEnded(*this);
}

void AnimationData::cleanup() const {
    if (anime_) {
        anime_->object().setActiveWithChildren(false);
    }
}

void EventItemData::setup() {
    eventItem_ = findOnTarget<EventItemBase>(*this, "EventItem");
}

void EventItemData::playEvent() const {
    if (eventItem_) {
        eventItem_->object().setActiveWithChildren(true);
        // Started without being waited for. `isPlaying` and `waitPlaying` follow the command's own
        // state instead.
        runCommand(nullptr, eventItem_);
    }
}

Routine EventItemData::waitPlaying() const {
    return untilEnded(*this);
}

void EventItemData::cleanup() const {
    if (eventItem_) {
        eventItem_->object().setActiveWithChildren(false);
    }
}

void ProductionData::setup() {
    if (isAnimeData()) {
        AnimeData.setup();
    }
    if (isEventData()) {
        EventData.setup();
    }
    // Such a step is only reported. It stays in the list and passes through the other methods
    // without effect.
    if (!isAnimeData() && !isEventData()) {
        Debug::LogWarning("Event Null!!!");
    }
}

bool ProductionData::isWaitPlay() const {
    return hasDelay(AnimeData) || hasDelay(EventData);
}

// The two delays add up, and both parts start after the sum: 0.5 seconds for the clip and 1 for
// the command start both at 1.5.
Routine ProductionData::waitPlay() const {
    return inTurn(AnimeData.waitPlay(), EventData.waitPlay());
}

void ProductionData::play() const {
    AnimeData.playAnime();
    EventData.playEvent();
}

bool ProductionData::isWaitPlaying() const {
    return isAwaited(AnimeData) || isAwaited(EventData);
}

Routine ProductionData::waitPlaying() const {
    // Both parts are already running here, so the waits overlap: a clip of 2 seconds and a command
    // of 3 take 3 together. A part without `IsWait` gives an empty routine and holds nothing up.
    return inTurn(isAwaited(AnimeData) ? AnimeData.waitPlaying() : Routine(),
                  isAwaited(EventData) ? EventData.waitPlaying() : Routine());
}

void ProductionData::cleanup() const {
    AnimeData.cleanup();
    EventData.cleanup();
}

} // namespace casebook
