/*
 * Collects evidence in a spot by tapping markers, putting the cards away and reading on until the
 * spot is free again. The order comes from nextFind, which looks at the saved progress, so a
 * search can be taken up halfway.
 */
#include "play/players/detective.h"

#include "frame/scenes/case/main_state_mng.h"
#include "play/players/finds.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {

void Detective::touchMarker(std::string_view touchObject) {
    tap(format("{}/marker_point", touchObject));
    waitUntil("the card is out", [this] { return sees("touch_icon_s"); });
}

void Detective::collect(std::string_view touchObject) {
    touchMarker(touchObject);
    sees("prompt/text_base") ? tapAt(waitFor("prompt/text_base")) : tapScreen();
    // Gives the tap time to take effect before the state of the spot is looked at.
    waitFrames();
    readUntilFreeInSpot();
    wait(0.2);
}

bool Detective::owns(std::string_view card) const {
    return currentMystery()->ownsCard(std::string(card));
}

void Detective::collectAllEvidence() {
    readUntilFreeInSpot();
    // The timed search comes first: its one card is collected and handed in as the reply before
    // the ordinary finds.
    if (MainStateMng::isSearchCriminalMode()) {
        goToPoint("point_brazier");
        collect("obj002_evi_003");
        replyWith("card002_evi_003");
    }
    while (const Find* find = nextFind()) {
        // A marker already in view needs no trip, as with the second and third looks at
        // point_window.
        if (!seesMarker(find->touchObject)) {
            goToPoint(find->point);
        }
        if (find->zoom > 0) {
            zoomTo(find->zoom);
        }
        collect(find->touchObject);
        // The same find again means that its flag was not set; without this check the loop would
        // never end.
        if (nextFind() == find) {
            giveUp(format("Nothing comes of looking at {}", find->touchObject));
        }
    }
}

void Detective::reachSearch() {
    startCase(1);
    readUntilFreeInSpot();
}

void Detective::replyWith(std::string_view card) {
    tap("reply_button");
    answer({std::string(card)});
    readUntilFreeInSpot();
}

} // namespace casebook::test
