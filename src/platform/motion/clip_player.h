#pragma once

#include "platform/motion/animated_property.h"
#include "platform/motion/repertoire.h"
#include "platform/world/component.h"

namespace platform {

struct Clip;

/// Plays one keyframe clip at a time on its object and those below it, in game time. What a clip has set stays when it
/// ends. Deactivating the object stops it.
class ClipPlayer final : public Component {
public:
    void describe(Fields& fields) override;
    void afterReading() override;

    /// Starts the clip from its beginning in place of any other, and shows its first pose at once. An inactive player
    /// shows its last pose instead, and does not play. False, and nothing changes, when there is no such clip.
    bool play(std::string_view name) { return crossFade(name, 0); }
    /// The default clip.
    bool play();
    /// Like `play`, but blends over from the present pose.
    bool crossFade(std::string_view name, float seconds = 0.3f);
    void stop();
    /// Shows the clip's first pose. If it is playing it goes on from there.
    void rewind(std::string_view name);

    bool isPlaying() const { return playing_.clip != nullptr; }
    bool isPlaying(std::string_view name) const { return isPlaying() && playing_.name == name; }

    float speed() const { return speed_; }
    /// At 0 a clip stands still, but counts as playing.
    void setSpeed(float speed) { speed_ = speed; }

    /// Null when there is none.
    std::shared_ptr<const Clip> clip(std::string_view name) const { return clips_.find(name); }
    /// Replaces a clip of that name. Adding null does nothing.
    void addClip(std::shared_ptr<const Clip> clip, std::string name);
    /// Stops it too.
    void removeClip(std::string_view name);
    bool hasClips() const { return !clips_.entries().empty(); }

    /// The frame's step.
    static void advanceAll();

private:
    struct Playback {
        /// One for each track of the clip.
        struct Target {
            AnimatedProperty property;
            Vec4 start;
        };

        void show() const;

        std::string name;
        std::shared_ptr<const Clip> clip;
        std::vector<Target> targets;
        double time = 0;
        float fadeTime = 0;
    };

    void enabled() override;
    void disabled() override;

    Playback prepare(std::string_view name);
    void advance(float seconds);

    Repertoire<Clip> clips_;
    std::string defaultClip_;
    bool playsOnActivation_ = false;
    float speed_ = 1;
    PropertyBinder binder_;
    Playback playing_;
};

} // namespace platform
