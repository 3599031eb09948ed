#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/world/component.h"

namespace platform {

class Voice;

/// Plays its clip, and one-shots over it, in real time. It is silent unless it is active and enabled.
class AudioSource final : public Component {
public:
    void describe(Fields& fields) override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Ends the clip that it plays or has paused, even if that is the same one.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loops() const { return loops_; }
    void setLoops(bool loops);
    float volume() const { return volume_; }
    /// From 0 to 1, for all that it plays.
    void setVolume(float volume);

    /// Continues after a pause; otherwise starts the clip from its beginning.
    void play();
    /// Plays `clip` once, over whatever the source plays.
    void playOneShot(std::shared_ptr<const AudioClip> clip);
    void pause();
    void stop();
    /// Whether its clip or a one-shot sounds. What is paused does not.
    bool isPlaying() const;

private:
    void enabled() override;
    void disabled() override { stop(); }

    std::shared_ptr<Voice> startVoice(std::shared_ptr<const AudioClip> clip);
    void stopClip();

    std::shared_ptr<const AudioClip> clip_;
    bool loops_ = false;
    float volume_ = 1;
    bool playsOnActivation_ = false;
    std::vector<std::shared_ptr<Voice>> voices_;
    /// The one of `voices_` that is no one-shot.
    std::shared_ptr<Voice> clipVoice_;
};

} // namespace platform
