/*
 * Plays music and effects on a fixed set of channels, each with its own audio source, volume limit
 * and pause mark. Effects are looked up in a dictionary filled when players are created, music in
 * one that scene resources register with, so music must be registered before it is played. A play
 * call picks a channel, starts the sound and may launch a fade; a stop call fades first if asked,
 * then ends or pauses the channel. During a return to the title, play calls do nothing and music
 * channels are not ended.
 */
#include "frame/sound/common_snd_player.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/audio/audio_source.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

// Effect channels below this number play one-shots; those from it on play loops.
constexpr int firstLoopChannel = static_cast<int>(eSEAudio::Loop1);

bool isOneKind(eAudio type) {
    return type == eAudio::BGM || type == eAudio::SE;
}

bool isKindOrAll(eAudio type) {
    return isOneKind(type) || type == eAudio::All;
}

/// Reports a kind that the operation does not take.
bool checkKind(bool isAllowed, std::string_view operation, eAudio type) {
    if (!isAllowed) {
        Debug::LogWarning("{} type is Invalid :{}", operation, type);
    }
    return isAllowed;
}

float heldTo(float volume, float maximum) {
    return std::max(0.0f, std::min(volume, maximum));
}

// Progress follows game time, not a frame count: 0.1 s into a 0.5 s fade the blend stands at 0.2.
// A time of 0 skips the loop, and with it the division, and sets the target at once.
Routine updateFade(Handle<platform::AudioSource> source, float target, float time) {
    const double startTime = frameClock().gameTime();
    const float startVolume = source->volume();
    for (float elapsed = 0; elapsed < time; elapsed = static_cast<float>(frameClock().gameTime() - startTime)) {
        source->setVolume(platform::blend(startVolume, target, elapsed / time));
        co_await nextFrame();
    }
    // The loop's last step can fall short of the target, so the exact value is set here.
    source->setVolume(target);
}

} // namespace

// Channels

bool CommonSndPlayer::Channel::sounds() const {
    return source->isPlaying();
}

void CommonSndPlayer::Channel::setVolume(float volume) const {
    source->setVolume(heldTo(volume, volumeMax));
}

// A paused channel keeps its clip and ids, by which a later play call recognises the same sound; a
// stopped one loses them.
void CommonSndPlayer::Channel::end(bool shouldPause) {
    if (kind == eAudio::BGM && isReturningToTitle()) {
        return;
    }
    isPause = shouldPause;
    if (shouldPause) {
        source->pause();
        return;
    }
    source->setLoops(false);
    source->stop();
    source->setClip(nullptr);
    playBGM = eBGM::Invalid;
    playSE = eSE::Invalid;
}

// An index given for All must pass both the music check and the effect check.
bool CommonSndPlayer::checkIndex(eAudio type, int idx) {
    if (type != eAudio::SE && (idx < 0 || idx >= musicChannels)) {
        Debug::LogWarning("BGMAudios idx is Over :{}", idx);
        return false;
    }
    if (idx < 0 || idx >= effectChannels) {
        Debug::LogWarning("SEAudios idx is Over :{}", idx);
        return false;
    }
    return true;
}

// Tries the candidates in the order given, so the caller's preferred channel goes first. Null
// means that all of them sound.
CommonSndPlayer::Channel* CommonSndPlayer::freeChannel(eAudio kind, std::initializer_list<int> candidates) {
    const auto found = std::ranges::find_if(candidates, [&](int idx) { return !channel(kind, idx).sounds(); });
    return found == candidates.end() ? nullptr : &channel(kind, *found);
}

// Start-up

Handle<CommonSndPlayer> CommonSndPlayer::Instance() {
    if (!isInstance()) {
        Debug::LogError("CommonSndPlayer instance Null");
    }
    return Service::Instance();
}

void CommonSndPlayer::describe(Fields& fields) {
    fields("SEList", SEList);
}

void CommonSndPlayer::created() {
    // Must come first: it sets the instance that the loop writes to. An effect id that is already
    // known takes the newer clip.
    Service::created();
    // Also a copy that is about to go adds its effects.
    for (const SEConfig& effect : SEList) {
        Instance()->seDic_[effect.SoundType] = effect.Clip;
    }
}

void CommonSndPlayer::becameInstance() {
    for (const auto& [kind, count] : {std::pair(eAudio::SE, effectChannels), std::pair(eAudio::BGM, musicChannels)}) {
        for (int idx = 0; idx < count; ++idx) {
            channel(kind, idx) = {.kind = kind, .source = object().add<platform::AudioSource>()};
        }
    }
}

// All channels of a kind get the same limit, which lets getVolumeMax read just channel 0.
Routine CommonSndPlayer::firstRun() {
    co_await untilSaveDataIsReady();
    const auto& options = SaveDataMediator::Instance()->getSystemData().Option;
    for (Channel& each : channels_) {
        each.volumeMax = each.kind == eAudio::BGM ? options.BGMVolume : options.SEVolume;
        each.setVolume(each.volumeMax);
    }
}

// The music registry

void CommonSndPlayer::cleanupDictionary() {
    std::erase_if(bgmDic_, [](const auto& entry) { return !entry.second; });
}

void CommonSndPlayer::setBGM(Handle<BGMResource> resource) {
    // The lookup creates an empty entry for a new id, so new ids and those whose resource is gone
    // are filled alike. Otherwise the first resource stays: a second with the same clip is
    // ignored, and one with another clip has its object destroyed.
    Handle<BGMResource>& registered = bgmDic_[resource->BGM.SoundType];
    if (!registered) {
        Debug::Log("Regist BGM = {}", resource->BGM.SoundType);
        registered = resource;
    } else if (registered->BGM.Clip != resource->BGM.Clip) {
        Debug::LogWarning("Already Registed !!!! Destroy {}", resource->name());
        resource->object().destroy();
    }
}

// Playing

void CommonSndPlayer::playBGM(eBGM type, int idx, bool isLoop, bool isFade, float from, float to, float time) {
    if (isReturningToTitle() || !checkIndex(eAudio::BGM, idx)) {
        return;
    }
    if (type <= eBGM::Invalid || type >= eBGM::Max) {
        Debug::LogError("func : playBGM type Invalid : {}", type);
    }
    // If idx is 1 and sounds while channel 0 is free, channel 0 is used. If both sound, idx itself
    // is taken over.
    Channel* free = freeChannel(eAudio::BGM, {idx, 0, 1});
    Channel& music = free ? *free : channel(eAudio::BGM, idx);
    if (!putMusicOn(music, type, isLoop)) {
        return;
    }
    lastPlayingBGM = type;
    music.source->play();
    // An earlier fade may have left the channel quiet, so it returns to its maximum before a new
    // fade sets its own start.
    music.setVolume(music.volumeMax);
    music.isPause = false;
    if (isFade) {
        start(fade(music, from, to, time));
    }
}

// Tells whether the channel is ready to play. Paused music of the same type keeps its clip and
// loop setting, so isLoop counts only for a fresh start. Without a registered resource the channel
// stays unchanged.
bool CommonSndPlayer::putMusicOn(Channel& music, eBGM type, bool isLoop) {
    if (music.isPause && music.playBGM == type) {
        Debug::Log("Restart BGM = {}", type);
        return true;
    }
    const auto registered = bgmDic_.find(type);
    if (registered == bgmDic_.end() || !registered->second) {
        Debug::LogWarning("Now Setup BGM = {}", type);
        return false;
    }
    Debug::Log("Play BGM = {}", type);
    music.source->setClip(registered->second->BGM.Clip);
    music.source->setLoops(isLoop);
    music.playBGM = type;
    return true;
}

void CommonSndPlayer::playSE(eSE type, eSEAudio idx, bool isFade, float from, float to, float time) {
    if (isReturningToTitle()) {
        return;
    }
    // Must precede the start helpers, whose at() throws for a missing id.
    if (!seDic_.contains(type)) {
        Debug::LogWarning("func : playSE type Invalid : {}", type);
        return;
    }
    const int wanted = static_cast<int>(idx);
    if (!checkIndex(eAudio::SE, wanted)) {
        return;
    }
    if (const Channel* effect = wanted < firstLoopChannel ? startOneShot(type, wanted) : startLoop(type, wanted)) {
        effect->source->setVolume(getVolumeMax(eAudio::SE));
        if (isFade) {
            start(fade(*effect, from, to, time));
        }
    }
}

CommonSndPlayer::Channel* CommonSndPlayer::startOneShot(eSE type, int idx) {
    Channel& effect = channel(eAudio::SE, idx);
    effect.source->playOneShot(seDic_.at(type));
    return &effect;
}

// When idx and both loop channels sound, the request is dropped and no running loop is cut off.
CommonSndPlayer::Channel* CommonSndPlayer::startLoop(eSE type, int idx) {
    Channel* effect = freeChannel(eAudio::SE, {idx, firstLoopChannel, firstLoopChannel + 1});
    if (!effect) {
        Debug::LogWarning("SEAudio is Insufficient");
        return nullptr;
    }
    if (effect->isPause && effect->playSE == type) {
        Debug::Log("Restart SE = {}", type);
    } else {
        Debug::Log("Play SE = {}", type);
        effect->source->setClip(seDic_.at(type));
        effect->source->setLoops(true);
        effect->playSE = type;
    }
    effect->source->play();
    return effect;
}

// Not a coroutine itself, so the starting volume is set during the call, and the returned routine
// holds the source, not the channel. With a maximum of 0.6, a fade from 0 to 1 ends at 0.6.
Routine CommonSndPlayer::fade(const Channel& faded, float from, float to, float time) const {
    const float maximum = getVolumeMax(faded.kind);
    faded.source->setVolume(heldTo(from, maximum));
    return updateFade(faded.source, heldTo(to, maximum), time);
}

// Stopping

Routine CommonSndPlayer::stop(int idx, eAudio type, bool isFade, float from, float to, float time, bool isPause) {
    Debug::Log("{}{} : {}", isPause ? "Sound Pause " : "Sound Stop  ", idx, type);
    if (type == eAudio::All) {
        co_return;
    }
    // Also turns away an index out of range, so the channel lookups below need no check.
    if (!isPlaying(type, idx)) {
        Debug::LogWarning("Not Playing : {} {}", type, idx);
        co_return;
    }
    if (isFade) {
        co_await run(fade(channel(type, idx), from, to, time));
    }
    channel(type, idx).end(isPause);
}

Routine CommonSndPlayer::stop(eAudio type, bool isFade, float from, float to, float time, bool isPause) {
    Debug::Log("Sound Stop {}", type);
    if (!isPlaying(type)) {
        Debug::LogWarning("Not Playing : {}", type);
        co_return;
    }
    // Noted before the first wait, so a channel that is silent now and starts during the fades is
    // not ended with the rest.
    std::vector<size_t> sounding;
    for (size_t place = 0; place < channels_.size(); ++place) {
        if (channels_[place].isOf(type) && channels_[place].sounds()) {
            sounding.push_back(place);
        }
    }
    if (isFade) {
        // Each fade is awaited before the next: two channels at 0.5 s take about 1 s, and only
        // then are they ended.
        for (const size_t place : sounding) {
            co_await run(fade(channels_[place], from, to, time));
        }
    }
    for (const size_t place : sounding) {
        channels_[place].end(isPause);
    }
}

// Volumes

void CommonSndPlayer::setVolume(eAudio type, float volume) {
    checkKind(isKindOrAll(type), "setVolume", type);
    for (const Channel& each : channels_) {
        if (each.isOf(type)) {
            each.setVolume(volume);
        }
    }
}

void CommonSndPlayer::setVolume(eAudio type, float volume, int idx) {
    if (checkKind(isOneKind(type), "setVolume", type) && checkIndex(type, idx)) {
        channel(type, idx).setVolume(volume);
    }
}

float CommonSndPlayer::getVolume(eAudio type, int idx) const {
    const bool exists = checkKind(isOneKind(type), "getVolume", type) && checkIndex(type, idx);
    return exists ? channel(type, idx).source->volume() : 0;
}

void CommonSndPlayer::setVolumeMax(eAudio type, float volume) {
    checkKind(isKindOrAll(type), "setVolumeMax", type);
    for (Channel& each : channels_) {
        if (each.isOf(type)) {
            each.volumeMax = volume;
            // Holds the current volume to the new limit. At 0.8, a limit of 0.5 gives 0.5; raising
            // the limit again leaves it there.
            each.setVolume(each.source->volume());
        }
    }
}

float CommonSndPlayer::getVolumeMax(eAudio type) const {
    return checkKind(isOneKind(type), "getVolumeMax", type) ? channel(type, 0).volumeMax : 0;
}

// What plays

bool CommonSndPlayer::isPlaying(eAudio type) const {
    // Reports silence during a return to the title even if a source still plays, so untilMusicEnds
    // finishes then too.
    return !isReturningToTitle() && checkKind(isKindOrAll(type), "isPlaying", type) &&
           std::ranges::any_of(channels_, [&](const Channel& each) { return each.isOf(type) && each.sounds(); });
}

bool CommonSndPlayer::isPlaying(eAudio type, int idx) const {
    if (!checkKind(isKindOrAll(type), "isPlaying", type) || !checkIndex(type, idx)) {
        return false;
    }
    return type == eAudio::All ? isPlaying(eAudio::BGM, idx) || isPlaying(eAudio::SE, idx)
                               : channel(type, idx).sounds();
}

eBGM CommonSndPlayer::getPlayingBGMType() const {
    // With music on two channels, this is the one started last.
    return isPlaying(eAudio::BGM) ? lastPlayingBGM : eBGM::Invalid;
}

float CommonSndPlayer::getPlayingBGMTime() const {
    for (const Channel& each : channels_) {
        if (each.kind == eAudio::BGM && each.sounds()) {
            return each.source->clip()->length();
        }
    }
    return 0;
}

Task fadeOutMusic() {
    return run(CommonSndPlayer::Instance()->stopDefault(eAudio::BGM));
}

Routine untilMusicEnds() {
    co_await until([] { return !CommonSndPlayer::Instance()->isPlaying(eAudio::BGM); });
}

} // namespace casebook
