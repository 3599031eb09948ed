/*
 * Keeps the list of started voices and works out how far into its clip each one is. A voice counts
 * no time itself: its position is the clock's real time, or the time of its pause, less its start
 * time, so pausing and loop changes shift the start time. A voice that is over stays listed until
 * `dropThoseOver` runs.
 */
#include "platform/audio/voice.h"

#include "platform/base/per_run.h"
#include "platform/world/clock.h"

#include <cmath>

namespace platform {
namespace {

struct Voices {
    std::vector<std::shared_ptr<Voice>> all;
    std::function<void(const AudioClip&)> listener;
};

} // namespace

std::shared_ptr<Voice> Voice::start(std::shared_ptr<const AudioClip> clip) {
    auto& voices = perRun<Voices>();
    if (voices.listener) {
        voices.listener(*clip);
    }
    return voices.all.emplace_back(std::make_shared<Voice>(std::move(clip)));
}

const std::vector<std::shared_ptr<Voice>>& Voice::all() {
    return perRun<Voices>().all;
}

void Voice::dropThoseOver() {
    std::erase_if(perRun<Voices>().all, std::mem_fn(&Voice::isOver));
}

void Voice::listen(std::function<void(const AudioClip&)> listener) {
    perRun<Voices>().listener = std::move(listener);
}

Voice::Voice(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)), startTime_(frameClock().realTime()) {}

double Voice::now() const {
    return pausedAt_.value_or(frameClock().realTime());
}

double Voice::position() const {
    const double played = now() - startTime_;
    return loops_ && clip_->length() > 0 ? std::fmod(played, clip_->length()) : played;
}

void Voice::setLoops(bool loops) {
    // This needs the old `loops_`. A looped clip of 3 seconds that has run for 7 is at 1, and goes
    // on from there without the loop.
    startTime_ = now() - position();
    loops_ = loops;
}

void Voice::setPaused(bool isPaused) {
    const double realTime = frameClock().realTime();
    // Leaves out the time spent paused: from a pause at 10 to a call at 15, the start moves on by
    // 5. A voice that is not paused moves by 0.
    startTime_ += realTime - now();
    pausedAt_ = isPaused ? std::optional(realTime) : std::nullopt;
}

bool Voice::isOver() const {
    return isStopped_ || position() >= clip_->length();
}

} // namespace platform
