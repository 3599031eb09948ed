#pragma once

#include <glm/vec2.hpp>

#include <chrono>
#include <memory>

struct SDL_Window;

namespace platform {

/// The resizable window and its OpenGL ES 3 context, which is current for as long as this lives.
class Window {
public:
    enum class InputUse { PassOn, Drop };

    /// Throws when there is no display or no OpenGL. The window shows with its first picture.
    Window(const char* title, glm::ivec2 size);

    /// Takes what has happened since the last call, and brings `Screen` up to date.
    void readEvents(InputUse use);
    /// Sleeps until something happens, or for a moment.
    void waitForEvents();
    bool wasClosed() const { return wasClosed_; }
    bool isMinimised() const { return isMinimised_; }

    /// Shows what has been drawn, and returns when the display is ready for the next picture.
    void present();

    glm::ivec2 displayResolution() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void waitForNextPicture();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::chrono::steady_clock::time_point nextPicture_;
    bool wasShown_ = false;
    bool wasClosed_ = false;
    bool isMinimised_ = false;
};

} // namespace platform
