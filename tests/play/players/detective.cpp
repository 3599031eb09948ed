/*
 * Moves through the game as a player would, by tapping and then waiting for a sign that the next
 * screen is there. The longer journeys are chains of the shorter ones, so each step relies on the
 * screen its predecessor waited for. Talk is handled in one place, the `readUntil` that takes a
 * condition, and `readUntilFreeInSpot` builds on it to tell when a spot can be used.
 */
#include "play/players/detective.h"

#include "exploration/camera/camera_setting.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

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
    // Slots count from 0 here and from 1 in the object names: slot 0 is "slot_1".
    tap(platform::format("slot_{}", slot + 1));
    tap("slot_menu/select_menu_02");
    readUntil("the case list can be touched", [this] { return canTap("back_to_slots"); });
}

void Detective::pickCase(int id) {
    const Target entry = platform::format("mystery_{:03}", id + 1);
    waitFor("back_to_slots");
    scrollTo(entry);
    tap(entry);
    waitFor("start_menu/select_menu_02");
}

void Detective::startCase(int id) {
    reachSlots();
    // Written straight into the save data, before `openSlot` brings up the case list. For id 2
    // this marks cases 0 and 1; for id 0 it does nothing.
    for (int earlier = 0; earlier < id; ++earlier) {
        SaveDataMediator::Instance()->getMysteryEnvData(earlier, 0)->setClearFlg(true);
    }
    openSlot(0);
    pickCase(id);
    tap("start_menu/select_menu_02");
    waitUntil("the prologue begins", [this] { return sees("title_card"); });
}

void Detective::continueCase(int id) {
    reachSlots();
    openSlot(0);
    pickCase(id);
    tap("start_menu/select_menu_03");
    waitUntil("the case is loaded", [] { return findObject("case_setting") && !findObject("Nowloading"); });
}

std::string Detective::waitForPage() {
    waitUntil("a page asks for a tap", [this] { return !page().empty(); });
    return page();
}

std::string Detective::readPage() {
    const std::string words = waitForPage();
    // A page stays up while its effects and arrows play, and a hook may swallow a tap.
    for (int taps = 0; page() == words; ++taps) {
        // The page counts as sent once other words, or none, are shown. After 20 taps without a
        // change the test gives up.
        if (taps == 20) {
            giveUp(platform::format("The page \"{}\" cannot be sent", words));
        }
        tapScreen();
        waitAtMost(2, [&] { return page() != words; });
    }
    return words;
}

void Detective::readUntil(std::string_view words) {
    readUntil(platform::format("a page says \"{}\"", words), [&] { return page().find(words) != std::string::npos; });
}

void Detective::readUntil(std::string_view what, const Condition& condition) {
    while (true) {
        // Wakes for the condition or for anything that needs a tap first. The condition is then
        // checked before any tap, so a page that fulfils it stays up.
        waitUntil(what, [&] { return condition() || !page().empty() || reads("New card"); });
        if (condition()) {
            return;
        }
        // With no page up, what ended the wait is a new card, which a tap anywhere sends on.
        if (page().empty()) {
            tapScreen();
        } else {
            readPage();
        }
    }
}

void Detective::readUntilFreeInSpot() {
    // The setup is asked about first, so `BlockAllIcon` is not consulted until it has finished.
    const auto isFree = [] { return SpotConfig::isFinishSetup() && !BlockAllIcon::Instance()->isBlocked(); };
    const auto isTapDue = [this] { return sees("tutorial_window_parent/send_icon") || sees("touch_icon_s"); };
    while (true) {
        // Tutorial icons are not pages, so `readUntil` would not tap them. They end it as well,
        // and the loop taps and starts again.
        readUntil("the spot takes touches", [&] { return isFree() || isTapDue(); });
        if (isFree()) {
            return;
        }
        tapScreen();
        waitFrames(2);
    }
}

void Detective::reachSpot() {
    startCase(0);
    readUntilFreeInSpot();
}

void Detective::goToPoint(std::string_view button) {
    if (!SpotConfig::getCameraSetting()->isBirdsEyeView()) {
        goToOverview();
    }
    tap(format("{}/point", button));
    // Until the flight begins the overview still takes touches, and `readUntilFreeInSpot` would
    // return at once, before the camera has moved.
    waitUntil("the flight begins", [] { return !SpotConfig::getCameraSetting()->isBirdsEyeView(); });
    readUntilFreeInSpot();
    wait(0.2);
}

void Detective::goToOverview() {
    tap("overview_button");
    // Waits for the change of view for the same reason as in `goToPoint`.
    waitUntil("the return begins", [] { return SpotConfig::getCameraSetting()->isBirdsEyeView(); });
    readUntilFreeInSpot();
}

// Asks for a marker that can be tapped, so one that is covered counts as not seen.
bool Detective::seesMarker(std::string_view touchObject) const {
    return canTap(format("{}/marker_point", touchObject));
}

void Detective::chooseFromMenu(std::string_view state) {
    tap("menu_tab");
    tap(platform::format("menu_{}_icon", state));
}

} // namespace casebook::test
