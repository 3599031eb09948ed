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

void Detective::reachSlots() {
    reachTitle();
    tap("title_menu/start");
    waitFor("back_to_title");
}

void Detective::openSlot(int slot) {
    tap(platform::format("slot_{}", slot + 1));
    tap("slot_menu/select_menu_02");
    waitFor("back_to_slots");
}

void Detective::pickCase(int id) {
    const Target entry = platform::format("mystery_{:03}", id + 1);
    waitFor("back_to_slots");
    scrollTo(entry);
    tap(entry);
    waitFor("start_menu/select_menu_02");
}

} // namespace casebook::test
