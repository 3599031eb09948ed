/*
 * Finds the evidence of a case by walking to a point, zooming where needed, touching a marker and
 * reading the talk that follows. The table gives the finds in order, and the flag of each tells
 * whether it has been made, so collecting can also begin in the middle of a case. Calls end when
 * the player is free in the spot again, which the next one relies on.
 */
#include "play/detective.h"

#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

/// One look at a piece of evidence.
struct Find {
    int mysteryID;
    std::string_view point;
    // With 0 the marker can be touched without zooming.
    float zoom;
    std::string_view touchObject;
    /// Set by its reaction.
    int flag;
};

/// In an order in which they can be made.
constexpr Find finds[] = {
    {0, "point_window", 0, "obj001_evi_001_1", 1},   {0, "point_window", 0, "obj001_evi_002", 2},
    {0, "point_window", 0, "obj001_evi_001_2", 3},   {0, "point_tea", 0, "obj001_evi_003", 4},
    {0, "point_cabinet", 0.8f, "obj001_evi_004", 5}, {0, "point_bench", 0, "obj001_evi_005", 6},
    {1, "point_stool", 0, "obj002_evi_004", 2},      {1, "point_shelf", 0.8f, "obj002_evi_005", 3},
};

} // namespace

void Detective::touchMarker(std::string_view touchObject) {
    tap(format("{}/marker_point", touchObject));
    waitUntil("the card is out", [this] { return sees("touch_icon_s"); });
}

void Detective::collect(std::string_view touchObject) {
    touchMarker(touchObject);
    // The prompt's own box is tapped if it shows, and otherwise the screen will do.
    sees("prompt/text_base") ? tapAt(waitFor("prompt/text_base")) : tapScreen();
    waitFrames();
    readUntilFreeInSpot();
    wait(0.2);
}

bool Detective::owns(std::string_view card) const {
    return currentMystery()->ownsCard(std::string(card));
}

void Detective::collectAllEvidence() {
    readUntilFreeInSpot();
    // While the timed search runs, its evidence has to be found and given as the reply first. The
    // table does not list it.
    if (MainStateMng::isSearchCriminalMode()) {
        goToPoint("point_brazier");
        collect("obj002_evi_003");
        replyWith("card002_evi_003");
    }
    const int mysteryID = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    for (const Find& find : finds) {
        if (find.mysteryID != mysteryID || currentMystery()->isFlagOn(find.flag)) {
            continue;
        }
        // The walk is skipped if the marker is already in view, as for the second and third finds
        // at the window.
        if (!seesMarker(find.touchObject)) {
            goToPoint(find.point);
        }
        if (find.zoom > 0) {
            zoomTo(find.zoom);
        }
        collect(find.touchObject);
    }
}

void Detective::reachSearch() {
    startCase(1);
    readUntilFreeInSpot();
}

// Opens the reply, hands over this one card and reads on until the talk is over.
void Detective::replyWith(std::string_view card) {
    tap("reply_button");
    answer({std::string(card)});
    readUntilFreeInSpot();
}

} // namespace casebook::test
