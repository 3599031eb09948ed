#pragma once

#include "platform/desktop/drawing/painter.h"
#include "platform/desktop/sound_device.h"

#include <chrono>

namespace platform {
class Engine;
class Window;
struct ContentFile;
} // namespace platform

namespace casebook {

/// Runs the engine in a window and on the speaker, in real time.
class FrameLoop {
public:
    FrameLoop(platform::Engine& engine, platform::Window& window) : engine_(engine), window_(window) {}

    /// Returns when the game quits, the window is closed, or the system asks the program to end.
    void run();

private:
    void runFrame();
    void stayInBackground();
    void playMovie(const platform::ContentFile& file);
    void showMovie(const platform::ContentFile& file);
    void sleepWhileMinimised();
    template <class Interlude>
    void standStillFor(Interlude interlude);

    bool mustEnd() const;
    /// The seconds since the last call.
    double lap();

    platform::Engine& engine_;
    platform::Window& window_;
    platform::Painter painter_;
    platform::SoundDevice speaker_;
    std::chrono::steady_clock::time_point lastLap_ = std::chrono::steady_clock::now();
};

} // namespace casebook
