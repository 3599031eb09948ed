#include "play/detective.h"

namespace casebook::test {

void Detective::reachTitle() {
    waitUntil("the title or the notice shows", [this] { return sees("title_menu/start") || reads("Tap to begin"); });
    if (reads("Tap to begin")) {
        wait(1);
        tapScreen();
    }
    waitFor("title_menu/start");
}

void Detective::openOptions() {
    tap("open_options");
    waitFor("slider_music");
}

} // namespace casebook::test
