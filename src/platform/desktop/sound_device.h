#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

class Voice;

/// Makes the voices audible, each on a channel of the mixer. The mixer's music hook is left free for movies.
/// Without a sound device it warns once and does nothing.
class SoundDevice {
public:
    /// The mix is signed 16-bit stereo at this rate, whatever the device's own format.
    static constexpr int rate = 44100;

    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool isOpen() const { return silence_ != nullptr; }

    /// Follows what the frame has started, stopped, paused and faded. Call it after every frame.
    void sync();
    /// Holds every voice, while the game is in the background or a movie runs.
    void setPaused(bool isPaused);

private:
    class Channel;

    void startChannelFor(const std::shared_ptr<Voice>& voice);

    std::vector<std::uint8_t> silentSamples_;
    Mix_Chunk* silence_ = nullptr;
    std::vector<std::unique_ptr<Channel>> channels_;
    bool isPaused_ = false;
};

} // namespace platform
