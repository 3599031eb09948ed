#pragma once

#include "frame/service.h"
#include "frame/sound/bgm_resource.h"

namespace platform {
class AudioSource;
}

namespace casebook {

/// Plays all of the game's sound, on two music channels and four effect channels. It owns the effects' clips; music
/// is registered by the scenes that use it.
///
/// A fade goes from the volume `from` to `to`, both held to the kind's maximum, over `time` seconds of game time. It
/// is never cancelled. During the return to the title nothing starts, and music cannot be stopped.
class CommonSndPlayer final : public Service<CommonSndPlayer> {
public:
    std::vector<SEConfig> SEList;

    static Handle<CommonSndPlayer> Instance();

    void describe(Fields& fields) override;

    /// Forgets the music whose resource has been destroyed.
    void cleanupDictionary();
    /// The first resource for an id wins. A later one with another clip is destroyed.
    void setBGM(Handle<BGMResource> resource);

    /// On channel `idx`, or on the other one if only that is free. Paused music goes on where it was.
    void playBGM(eBGM type, int idx, bool isLoop, bool isFade, float from, float to, float time);
    void playBGMDefault(eBGM type) { playBGM(type, 0, true, false, 0, 1, 2); }
    /// One-shots overlap. A looped effect needs a free loop channel, and is dropped without one.
    void playSE(eSE type, eSEAudio idx, bool isFade, float from, float to, float time);
    void playSEDefault(eSE type, eSEAudio idx) { playSE(type, idx, false, 0, 1, 2); }

    /// Stops or pauses one channel.
    Routine stop(int idx, eAudio type, bool isFade, float from, float to, float time, bool isPause);
    /// At once.
    Routine stopDefault(int idx, eAudio type) { return stop(idx, type, false, 1, 0, 2, false); }
    /// Fades the sounding channels of a kind one after another, and then stops or pauses them together.
    Routine stop(eAudio type, bool isFade, float from, float to, float time, bool isPause);
    /// With a fade of two seconds for each channel.
    Routine stopDefault(eAudio type) { return stop(type, true, 1, 0, 2, false); }

    void setVolume(eAudio type, float volume);
    void setVolume(eAudio type, float volume, int idx);
    float getVolume(eAudio type, int idx) const;
    /// Lowers what is louder, but raises nothing.
    void setVolumeMax(eAudio type, float volume);
    float getVolumeMax(eAudio type) const;

    /// False during the return to the title. A paused channel does not play.
    bool isPlaying(eAudio type) const;
    bool isPlaying(eAudio type, int idx) const;
    /// The music that was started last, while any plays.
    eBGM getPlayingBGMType() const;
    /// The length in seconds of the music that plays, or 0.
    float getPlayingBGMTime() const;

private:
    struct Channel {
        eAudio kind = eAudio::BGM;
        Handle<platform::AudioSource> source;
        float volumeMax = 0;
        bool isPause = false;
        // What it holds, by its kind. One-shots are not recorded.
        eBGM playBGM = eBGM::Invalid;
        eSE playSE = eSE::Invalid;

        bool isOf(eAudio wanted) const { return wanted == eAudio::All || wanted == kind; }
        bool sounds() const;
        void setVolume(float volume) const;
        void end(bool shouldPause);
    };

    static constexpr int musicChannels = static_cast<int>(eBGMAudio::Max);
    static constexpr int effectChannels = static_cast<int>(eSEAudio::Max);

    void created() override;
    void becameInstance() override;
    Routine firstRun() override;

    static bool checkIndex(eAudio type, int idx);
    static int placeOf(eAudio kind, int idx) { return kind == eAudio::BGM ? idx : musicChannels + idx; }
    Channel& channel(eAudio kind, int idx) { return channels_[placeOf(kind, idx)]; }
    const Channel& channel(eAudio kind, int idx) const { return channels_[placeOf(kind, idx)]; }
    Channel* freeChannel(eAudio kind, std::initializer_list<int> candidates);

    bool putMusicOn(Channel& music, eBGM type, bool isLoop);
    Channel* startOneShot(eSE type, int idx);
    Channel* startLoop(eSE type, int idx);
    /// Sets the first volume at once, and gives the routine that does the rest.
    Routine fade(const Channel& faded, float from, float to, float time) const;

    /// Music first.
    std::array<Channel, musicChannels + effectChannels> channels_;
    std::map<eSE, std::shared_ptr<const platform::AudioClip>> seDic_;
    std::map<eBGM, Handle<BGMResource>> bgmDic_;
    eBGM lastPlayingBGM = eBGM::Invalid;
};

/// Starts the default fade-out of all music on the event runner.
Task fadeOutMusic();
/// Waits until no music plays.
Routine untilMusicEnds();

} // namespace casebook
