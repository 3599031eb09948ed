#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class SoundDevice;

/// Plays a movie's sound, if it has any, for as long as this lives.
class MovieSound {
public:
    /// Throws `MovieError`. The sound starts paused.
    MovieSound(const std::filesystem::path& file, const SoundDevice& device);
    ~MovieSound();

    void setPaused(bool paused) { isPaused_ = paused; }

private:
    /// Runs on the sound device's thread.
    static void fill(void* self, std::uint8_t* output, int byteCount);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::atomic<bool> isPaused_ = true;
};

} // namespace platform
