/*
 * Drives the engine one frame at a time until the window closes, a stop is asked for or the game
 * quits. A visible window gets full frames; a minimised one gets a single background frame and
 * then a sleep. Sleeps and movies run as interludes inside standStillFor. All timing goes through
 * lap(), which restarts the clock on each call, so a result that is thrown away removes that
 * stretch of time from the game.
 */
#include "app/frame_loop.h"

#include "platform/desktop/movies/movie_painter.h"
#include "platform/desktop/movies/movie_sound.h"
#include "platform/desktop/system.h"
#include "platform/desktop/window/window.h"
#include "platform/engine.h"
#include "platform/graphics/screen.h"
#include "platform/host.h"
#include "platform/input/input.h"

namespace casebook {

using namespace platform;

void FrameLoop::run() {
    while (!mustEnd() && !isQuitting()) {
        window_.readEvents(Window::InputUse::PassOn);
        if (window_.isMinimised()) {
            stayInBackground();
        } else {
            runFrame();
        }
    }
    engine_.close();
}

void FrameLoop::runFrame() {
    engine_.setInBackground(false);
    engine_.frame(lap());
    // Requests are taken after the engine's frame, so those made during it are served before its
    // picture is painted.
    while (const auto url = urlRequests().takeNext()) {
        openInBrowser(*url);
    }
    while (const auto movie = movieRequests().takeNext()) {
        playMovie(*movie);
    }
    speaker_.sync();
    painter_.paintFrame();
    window_.present();
}

/// The game hears nothing of the time that passes, nor of the fingers and keys that are let go meanwhile.
template <class Interlude>
void FrameLoop::standStillFor(Interlude interlude) {
    speaker_.setPaused(true);
    interlude();
    speaker_.setPaused(false);
    // Events read during an interlude are dropped, so a release may never have reached the game.
    // The cancel ends what was still held.
    Input::post(CancelEvent{});
    // Drops the interlude's time. After a 90-second movie the next frame would otherwise be 90
    // seconds long.
    lap();
}

void FrameLoop::stayInBackground() {
    engine_.setInBackground(true);
    engine_.frame(lap());
    standStillFor([this] { sleepWhileMinimised(); });
}

void FrameLoop::playMovie(const ContentFile& file) {
    standStillFor([&] {
        // The error is caught inside the interlude, so the speaker, input and clock are still set
        // right after a failed movie.
        try {
            showMovie(file);
        } catch (const MovieError& error) {
            report(Severity::Error, "{}: the movie is skipped: {}", file.name, error.what());
        }
    });
}

void FrameLoop::showMovie(const ContentFile& file) {
    MoviePainter pictures(file.path);
    MovieSound sound(file.path, speaker_);
    // The first picture is slow to draw. The clock and the sound start together, once it shows.
    pictures.paint(0, Screen::windowSize());
    window_.present();
    lap();
    for (double seconds = 0; !mustEnd() && pictures.paint(seconds, Screen::windowSize()); seconds += lap()) {
        // Starts the sound on the first pass and again after a minimised spell.
        sound.setPaused(false);
        window_.present();
        window_.readEvents(Window::InputUse::Drop);
        if (window_.isMinimised()) {
            sound.setPaused(true);
            sleepWhileMinimised();
            // Keeps the sleep out of the movie's position, which the loop advances by lap().
            lap();
        }
    }
}

void FrameLoop::sleepWhileMinimised() {
    while (window_.isMinimised() && !mustEnd()) {
        window_.waitForEvents();
        window_.readEvents(Window::InputUse::Drop);
    }
}

bool FrameLoop::mustEnd() const {
    return window_.wasClosed() || wasAskedToStop();
}

double FrameLoop::lap() {
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores the new time and yields the old one in a single step.
    return std::chrono::duration<double>(now - std::exchange(lastLap_, now)).count();
}

} // namespace casebook
