/*
 * Plays a clip by binding its tracks to objects and then writing the tracks' values frame by
 * frame. `prepare` notes each property's present value, which a fade starts from and which stands
 * in for keys without a value. `advanceAll` moves on the players in the roster, which they join
 * while enabled. A null clip in `playing_` means that nothing plays.
 */
#include "platform/motion/clip_player.h"

#include "platform/motion/notation.h"
#include "platform/world/clock.h"
#include "platform/world/roster.h"

#include <cmath>

namespace platform {

void ClipPlayer::describe(Fields& fields) {
    fields("Clips", clips_)("Default", defaultClip_)("PlayOnActivation", playsOnActivation_)("Speed", speed_);
}

void ClipPlayer::afterReading() {
    // An empty default is allowed: `play` then takes the first entry.
    if (!defaultClip_.empty() && !clip(defaultClip_)) {
        throw ContentError(format("there is no clip \"{}\"", defaultClip_));
    }
}

void ClipPlayer::enabled() {
    Roster<ClipPlayer>::join(*this);
    if (playsOnActivation_ && !isPlaying()) {
        play();
    }
}

void ClipPlayer::disabled() {
    Roster<ClipPlayer>::leave(*this);
    stop();
}

bool ClipPlayer::play() {
    return hasClips() && play(defaultClip_.empty() ? clips_.entries().front().name : defaultClip_);
}

bool ClipPlayer::crossFade(std::string_view name, float seconds) {
    if (!clip(name)) {
        return false;
    }
    // Reads the present pose, so it must run before the new pose is shown. It also needs the clip
    // to exist, as checked above.
    Playback playback = prepare(name);
    if (isActiveAndEnabled()) {
        // A fade of 0.3 into a clip of 0.2 seconds takes 0.2, so it is over when the clip ends.
        playback.fadeTime = std::min(seconds, playback.clip->length);
        playing_ = std::move(playback);
        playing_.show();
    } else {
        // The fade time is still 0, so the pose gets full weight. This playback is local, and the
        // player does not count as playing.
        playback.time = playback.clip->length;
        playback.show();
    }
    return true;
}

void ClipPlayer::stop() {
    playing_ = {};
}

void ClipPlayer::rewind(std::string_view name) {
    if (isPlaying(name)) {
        playing_.time = playing_.fadeTime = 0;
        playing_.show();
    } else if (clip(name)) {
        prepare(name).show();
    }
}

void ClipPlayer::addClip(std::shared_ptr<const Clip> clip, std::string name) {
    if (clip) {
        clips_.add(std::move(name), std::move(clip));
    }
}

void ClipPlayer::removeClip(std::string_view name) {
    if (isPlaying(name)) {
        // The playback shares ownership of its clip and would otherwise play on.
        stop();
    }
    clips_.remove(name);
}

void ClipPlayer::advanceAll() {
    for (ClipPlayer* player : Roster<ClipPlayer>::members()) {
        if (player->isPlaying()) {
            player->advance(frameClock().gameDelta());
        }
    }
}

ClipPlayer::Playback ClipPlayer::prepare(std::string_view name) {
    Playback playback;
    playback.name = name;
    playback.clip = clip(name);
    for (const Clip::Track& track : playback.clip->tracks) {
        const AnimatedProperty property = binder_.bind(object(), track.target);
        // Targets are in the order of the tracks, since `show` pairs them by index. Start angles
        // lie within half a turn of the first given value, so a fade turns the short way.
        playback.targets.push_back({property, property.valueTowards(track.firstValue())});
    }
    return playback;
}

void ClipPlayer::advance(float seconds) {
    // A negative speed counts as 0; clips do not run backwards.
    playing_.time += seconds * std::max(speed_, 0.0f);
    // Shown before the check for the end, so the closing pose is written before `stop` drops the
    // playback.
    playing_.show();
    if (!playing_.clip->loops && playing_.time >= playing_.clip->length) {
        stop();
    }
}

void ClipPlayer::Playback::show() const {
    // Time 5 in a loop of 2 seconds shows second 1. A length of 0 is left out, as `fmod` would
    // give no number.
    const auto clipTime = static_cast<float>(clip->loops && clip->length > 0 ? std::fmod(time, clip->length) : time);
    // Uses the time before wrapping, so a loop fades in only once. At 0.1 of a 0.4 second fade the
    // weight is 0.25; without a fade it is 1 and nothing is divided.
    const auto weight = static_cast<float>(time < fadeTime ? time / fadeTime : 1);
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& [property, start] = targets[i];
        const Vec4 value = clip->tracks[i].valueAt(clipTime, start);
        // A blended visibility would stay below 1, and so hidden, until the fade was over.
        property.set(property.property == Property::Visible ? value : blend(start, value, weight));
    }
}

} // namespace platform
