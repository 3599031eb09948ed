#pragma once

#include "platform/audio/audio_clip.h"

#include <optional>

namespace platform {

/// One playing of a clip. It runs by the frame clock, in real time, whether or not a device makes it audible.
class Voice {
public:
    /// A new voice, which is among `all()` until it is over.
    static std::shared_ptr<Voice> start(std::shared_ptr<const AudioClip> clip);
    /// The oldest first.
    static const std::vector<std::shared_ptr<Voice>>& all();
    /// The frame's step.
    static void dropThoseOver();
    /// For the rest of the run, tells `listener` of every clip that starts.
    static void listen(std::function<void(const AudioClip&)> listener);

    explicit Voice(std::shared_ptr<const AudioClip> clip);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Seconds into the clip. Without a loop it counts on past the end.
    double position() const;

    bool loops() const { return loops_; }
    void setLoops(bool loops);
    bool isPaused() const { return pausedAt_.has_value(); }
    void setPaused(bool isPaused);
    bool isStopped() const { return isStopped_; }
    void stop() { isStopped_ = true; }
    /// Stopped, or played to its end.
    bool isOver() const;

    float volume = 1;

private:
    double now() const;

    std::shared_ptr<const AudioClip> clip_;
    /// The real time at which it would have started, had it never paused or looped.
    double startTime_;
    std::optional<double> pausedAt_;
    bool loops_ = false;
    bool isStopped_ = false;
};

} // namespace platform
