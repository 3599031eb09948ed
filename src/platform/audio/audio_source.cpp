/*
 * Plays one main clip and any number of one-shots as voices that share a volume. `voices_` holds
 * them all, and `clipVoice_` also points to the clip's voice, so that it can be looped, continued
 * or replaced without touching the one-shots. Starting a voice needs an active, enabled source,
 * and disabling the source stops everything.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/voice.h"
#include "platform/scenes/fields.h"

#include <algorithm>

namespace platform {

void AudioSource::describe(Fields& fields) {
    fields("Clip", clip_)("Loop", loops_)("Volume", volume_)("PlayOnActivation", playsOnActivation_);
}

void AudioSource::enabled() {
    // `describe` fills `volume_` directly, so this brings a value from scene data into range.
    setVolume(volume_);
    if (playsOnActivation_) {
        play();
    }
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stopClip();
    clip_ = std::move(clip);
}

void AudioSource::setLoops(bool loops) {
    loops_ = loops;
    if (clipVoice_ && !clipVoice_->isOver()) {
        clipVoice_->setLoops(loops);
    }
}

void AudioSource::setVolume(float volume) {
    // 1.5 becomes 1 and -0.5 becomes 0. NaN fails the comparison, and so becomes 0 as well.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    for (const auto& voice : voices_) {
        voice->volume = volume_;
    }
}

void AudioSource::play() {
    // Only a paused voice that has not ended is continued. In every other case the clip starts
    // again, even while it is playing.
    if (!clipVoice_ || !clipVoice_->isPaused() || clipVoice_->isOver()) {
        stopClip();
        clipVoice_ = startVoice(clip_);
        // Hands the stored setting to the new voice. There may be none, which `setLoops` checks.
        setLoops(loops_);
    }
    // Covers the one-shots too, since `pause` holds them along with the clip.
    for (const auto& voice : voices_) {
        voice->setPaused(false);
    }
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip) {
    startVoice(std::move(clip));
}

void AudioSource::pause() {
    for (const auto& voice : voices_) {
        voice->setPaused(true);
    }
}

void AudioSource::stop() {
    stopClip();
    for (const auto& voice : std::exchange(voices_, {})) {
        voice->stop();
    }
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(voices_, [](const auto& voice) { return !voice->isPaused() && !voice->isOver(); });
}

std::shared_ptr<Voice> AudioSource::startVoice(std::shared_ptr<const AudioClip> clip) {
    if (!clip || !isActiveAndEnabled() || isDoomed()) {
        return nullptr;
    }
    // Finished voices are dropped here, so the list does not grow with every one-shot.
    std::erase_if(voices_, std::mem_fn(&Voice::isOver));
    const auto& voice = voices_.emplace_back(Voice::start(std::move(clip)));
    // `setVolume` reaches only voices already in the list, so a new one needs the current volume.
    voice->volume = volume_;
    return voice;
}

void AudioSource::stopClip() {
    if (const auto voice = std::exchange(clipVoice_, nullptr)) {
        voice->stop();
    }
}

} // namespace platform
