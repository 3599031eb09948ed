#include "platform/desktop/sound_device.h"

#include "platform/audio/voice.h"
#include "platform/base/report.h"
#include "platform/desktop/sound_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int channelCount = 48;
constexpr int bufferFrames = 1024;
/// The device runs a little behind the frame clock. For this many seconds a sound may outlast its voice.
constexpr double longestLag = 0.5;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of errors. Whether it is in use at all is SDL's choice.
void silenceAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
    }
}

} // namespace

/// The mixer can stream only one piece of music, and would decode any other sound whole. So a channel loops silence,
/// and an effect on it writes the voice's stream over that.
class SoundDevice::Channel {
public:
    Channel(int number, const std::shared_ptr<Voice>& voice)
        : number_(number), voice_(voice), stream_(voice->clip(), rate) {
        Mix_RegisterEffect(number_, &fill, nullptr, &stream_);
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { Mix_HaltChannel(number_); }

    bool carries(const Voice& voice) const { return voice_.get() == &voice; }
    bool isDone() const { return stream_.hasRunOut() ? voice_->isOver() : isCut() && stream_.isHeld(); }

    void follow(bool isDevicePaused) {
        stream_.control(voice_->volume, voice_->loops(), isDevicePaused || voice_->isPaused() || isCut());
    }

private:
    bool isCut() const { return voice_->isStopped() || voice_->position() > voice_->clip()->length() + longestLag; }

    static void fill(int, void* buffer, int bytes, void* stream) {
        static_cast<SoundStream*>(stream)->fill({static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
    }

    int number_;
    std::shared_ptr<const Voice> voice_;
    SoundStream stream_;
};

SoundDevice::SoundDevice() : silentSamples_(bufferFrames * 2 * sizeof(std::int16_t)) {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        report(Severity::Warning, "There is no sound device, so the game is silent ({})", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    silence_ = Mix_QuickLoad_RAW(silentSamples_.data(), silentSamples_.size());
}

SoundDevice::~SoundDevice() {
    if (isOpen()) {
        channels_.clear();
        Mix_FreeChunk(silence_);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::sync() {
    if (!isOpen()) {
        return;
    }
    std::erase_if(channels_, std::mem_fn(&Channel::isDone));
    for (const auto& voice : Voice::all()) {
        const auto carriesIt = [&](const auto& channel) { return channel->carries(*voice); };
        if (!voice->isOver() && std::ranges::none_of(channels_, carriesIt)) {
            startChannelFor(voice);
        }
    }
    setPaused(isPaused_);
}

void SoundDevice::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    for (const auto& channel : channels_) {
        channel->follow(isPaused);
    }
}

/// With every channel taken, the voice is heard when one comes free.
void SoundDevice::startChannelFor(const std::shared_ptr<Voice>& voice) {
    constexpr int anyChannel = -1, forEver = -1;
    if (const int number = Mix_PlayChannel(anyChannel, silence_, forEver); number >= 0) {
        channels_.push_back(std::make_unique<Channel>(number, voice));
    }
}

} // namespace platform
