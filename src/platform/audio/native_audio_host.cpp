/*
 * Maps numbered tracks to sound sources, one for each track that has been registered. Room must be
 * made with `initializeAudios` before a track can be registered, and a track must be registered
 * before it can play. Each source sits on an object of its own, which lives until the tracks are
 * released.
 */
#include "platform/audio/native_audio_host.h"

#include "platform/audio/audio_source.h"
#include "platform/base/per_run.h"
#include "platform/base/report.h"
#include "platform/world/scene_object.h"

namespace platform {
namespace {

// Without `keepAcrossLoads` the object would go with its scene, and the track's handle would be
// left without a source.
Handle<AudioSource> newLastingSource(std::string name) {
    const auto object = SceneObject::create(std::move(name));
    object->keepAcrossLoads();
    return object->add<AudioSource>();
}

} // namespace

NativeAudioHost& NativeAudioHost::instance() {
    return perRun<NativeAudioHost>();
}

void NativeAudioHost::initializeAudios(int count) {
    // Must come before the new count is set, because releasing resets it to 0.
    releaseAudios();
    trackCount_ = count;
}

void NativeAudioHost::releaseAudios() {
    stopAllAudio(true);
    // The map is emptied first, so no track refers to an object that is being destroyed.
    for (const auto& [number, track] : std::exchange(tracks_, {})) {
        track.source->object().destroy();
    }
    trackCount_ = 0;
}

void NativeAudioHost::registerAudio16Bit(int track, std::span<const std::int16_t> samples, float volume, int rate,
                                         int channels) {
    // The count is 0 until room is made, so an early registration ends here.
    if (track < 0 || track >= trackCount_) {
        return;
    }
    const std::string name = format("native track {}", track);
    try {
        // Built before the map is touched: if this throws, an existing track keeps its clip and
        // volume, and no empty one is added.
        const auto clip = AudioClip::fromSamples(name, samples, rate, channels);
        Track& registered = tracks_[track];
        // A track registered again keeps its source and takes the new volume. Setting the clip
        // then ends what it was playing.
        registered = {registered.source ? registered.source : newLastingSource(name), volume};
        registered.source->setClip(clip);
    } catch (const std::runtime_error& error) {
        report(Severity::Error, "{} cannot be registered: {}", name, error.what());
    }
}

void NativeAudioHost::playAudio(int track) {
    // `operator[]` would add a track without a source for an unknown number, so `contains` is
    // asked first.
    if (tracks_.contains(track)) {
        playAudio(track, tracks_[track].volume);
    }
}

void NativeAudioHost::playAudio(int track, float volume) {
    if (tracks_.contains(track)) {
        // Changes the source but not the registered volume, which the other overload uses again
        // next time.
        tracks_[track].source->setVolume(volume);
        tracks_[track].source->play();
    }
}

bool NativeAudioHost::stopAudio(int track) {
    // Read before stopping, since afterwards the source no longer plays.
    const bool wasSounding = tracks_.contains(track) && tracks_[track].source->isPlaying();
    if (wasSounding) {
        tracks_[track].source->stop();
    }
    return wasSounding;
}

void NativeAudioHost::stopAllAudio(bool /*immediately*/) {
    for (const auto& [number, track] : tracks_) {
        track.source->stop();
    }
}

} // namespace platform
