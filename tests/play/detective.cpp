/*
 * Moves a player through the screens from the launch to a running case, and reads the pages of a
 * talk. Each step waits for a control of the screen it leads to, so the next step can begin at
 * once. The reading functions all rest on page(), whose empty result means that no page is waiting
 * for a tap.
 */
#include "play/detective.h"

#include "dialogue/messages/message_drawer.h"
#include "platform/graphics/sprite_text.h"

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

// Slots count from 0 here and from 1 in the names of the controls, so slot 0 is "slot_1".
void Detective::openSlot(int slot) {
    tap(platform::format("slot_{}", slot + 1));
    tap("slot_menu/select_menu_02");
    waitFor("back_to_slots");
}

void Detective::pickCase(int id) {
    // Case 0 is the entry "mystery_001".
    const Target entry = platform::format("mystery_{:03}", id + 1);
    waitFor("back_to_slots");
    scrollTo(entry);
    tap(entry);
    waitFor("start_menu/select_menu_02");
}

void Detective::startCase(int id) {
    reachSlots();
    openSlot(0);
    pickCase(id);
    tap("start_menu/select_menu_02");
    waitForPage();
}

// A drawer counts while its send icon is active. Line breaks become spaces, so a phrase can be
// found even where the text wraps.
std::string Detective::page() const {
    for (const auto& drawer : findComponents<MessageDrawer>()) {
        if (const auto icon = drawer->object().child("send_icon"); icon && icon->isActive()) {
            std::string words = drawer->object().get<platform::SpriteText>()->text();
            std::ranges::replace(words, '\n', ' ');
            return words;
        }
    }
    return {};
}

std::string Detective::waitForPage() {
    waitUntil("a page asks for a tap", [this] { return !page().empty(); });
    return page();
}

std::string Detective::readPage() {
    const std::string words = waitForPage();
    // A page stays up while its effects and arrows play, and a hook may swallow a tap.
    for (int taps = 0; page() == words; ++taps) {
        // Twenty taps with up to two seconds after each give a stubborn page about 40 seconds.
        if (taps == 20) {
            giveUp(format("The page \"{}\" cannot be sent", words));
        }
        tapScreen();
        waitAtMost(2, [&] { return page() != words; });
    }
    return words;
}

void Detective::readUntil(std::string_view words) {
    readUntil(format("a page says \"{}\"", words), [&] { return page().find(words) != std::string::npos; });
}

void Detective::readUntil(std::string_view what, const Condition& condition) {
    while (true) {
        waitUntil(what, [&] { return condition() || !page().empty(); });
        // Asked before the page is read, so the page that fulfils the condition stays up for the
        // caller.
        if (condition()) {
            return;
        }
        readPage();
    }
}

} // namespace casebook::test
