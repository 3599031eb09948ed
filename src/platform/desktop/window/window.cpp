/*
 * Opens a hidden SDL window with an OpenGL ES 3 context, reads its events and paces its pictures.
 * `Video` is the first member, so SDL starts before the window is made and quits after context and
 * window are gone. `readEvents` updates `Screen` before it passes events on, because their
 * positions are converted with that size. `present` reveals the window on its first call, swaps,
 * and then sleeps until the next picture is due.
 */
#include "platform/desktop/window/window.h"

#include "platform/base/format.h"
#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/window/window_input.h"
#include "platform/graphics/screen.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

namespace platform {
namespace {

constexpr glm::ivec2 smallestSize{240, 160};

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

/// Left to itself, SDL falls back on drivers that show nothing. Wayland complains aloud without its runtime folder.
void chooseVisibleDrivers() {
    // The hint's name is also that of the environment variable, so a driver chosen by the user
    // wins. An empty variable counts as unset but would still block a hint of normal priority,
    // hence the override.
    if (!isSet(SDL_HINT_VIDEODRIVER)) {
        const char* drivers = isSet("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
}

SDL_Window* createWindow(const char* title, glm::ivec2 size) {
    gl::preferCardLikeTextureFiltering();
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

SDL_DisplayMode displayModeOf(SDL_Window* window) {
    // Stays all zero if the query fails, which `waitForNextPicture` takes as an unknown rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

} // namespace

Window::Video::Video() {
    chooseVisibleDrivers();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a tap would also arrive as a mouse click and be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(format("there is no display to open a window on: {}", SDL_GetError()));
    }
}

Window::Video::~Video() {
    // Shuts down every SDL subsystem, not just video, so other users of SDL must be finished by
    // now.
    SDL_Quit();
}

Window::Window(const char* title, glm::ivec2 size)
    : window_(createWindow(title, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window no context is attempted, so this one check covers both failures.
    if (!context_) {
        throw std::runtime_error(format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
    }
    // A window requested at 200 by 300 gets a minimum of 200 by 160, never more than its own size.
    const glm::ivec2 smallest = glm::min(size, smallestSize);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::readEvents(InputUse use) {
    SDL_PumpEvents();
    glm::ivec2 pixels{};
    glm::ivec2 points{};
    // On a dense display these differ, say 2560 by 1440 pixels for 1280 by 720 points. Mouse
    // positions come in points.
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    Screen::setWindowSize(pixels);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once set, this stays set. Dropped events are still taken off the queue, so closing works
        // in either mode.
        wasClosed_ |= event.type == SDL_QUIT;
        if (use == InputUse::PassOn) {
            postAsInput(event, points);
        }
    }
    isMinimised_ = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::waitForEvents() {
    constexpr int milliseconds = 100;
    // Given null, SDL leaves the event in the queue for `readEvents`.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::present() {
    if (!std::exchange(wasShown_, true)) {
        SDL_ShowWindow(window_.get());
    }
    SDL_GL_SwapWindow(window_.get());
    waitForNextPicture();
}

// Not every driver waits in the swap. This pace is a little faster than the display, so as not to fight those that do.
void Window::waitForNextPicture() {
    using namespace std::chrono_literals;
    const int reportedRate = displayModeOf(window_.get()).refresh_rate;
    // A display at 60 Hz gives 61, thus 16,393 microseconds a picture instead of 16,667.
    const int rate = (reportedRate > 0 ? reportedRate : 60) + 1;
    // After a late picture the schedule restarts from now, so no burst of pictures follows to
    // catch up.
    nextPicture_ = std::max(nextPicture_ + 1'000'000us / rate, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextPicture_);
}

glm::ivec2 Window::displayResolution() const {
    const SDL_DisplayMode mode = displayModeOf(window_.get());
    return {mode.w, mode.h};
}

} // namespace platform
