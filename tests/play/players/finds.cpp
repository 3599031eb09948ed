/*
 * Chooses the next look at evidence from a fixed table, as the first entry of the selected case
 * whose flag is still off in the save. Nothing is remembered between calls, so the same pointer
 * comes back until the look has set its flag, and callers can compare pointers to notice a look
 * without effect.
 */
#include "play/players/finds.h"

#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {
namespace {

/// In an order in which they can be made.
constexpr Find finds[] = {
    {0, "point_window", 0, "obj001_evi_001_1", 1},   {0, "point_window", 0, "obj001_evi_002", 2},
    {0, "point_window", 0, "obj001_evi_001_2", 3},   {0, "point_tea", 0, "obj001_evi_003", 4},
    {0, "point_cabinet", 0.8f, "obj001_evi_004", 5}, {0, "point_bench", 0, "obj001_evi_005", 6},
    {1, "point_stool", 0, "obj002_evi_004", 2},      {1, "point_shelf", 0.8f, "obj002_evi_005", 3},
};

/// The timed search's markers only give their cards.
constexpr Find findOfSearch{1, "point_brazier", 0, "obj002_evi_003", -1};

} // namespace

const Find* nextFind() {
    // Here the owned card decides, not a flag, so the -1 in findOfSearch is never tested.
    if (MainStateMng::isSearchCriminalMode()) {
        return currentMystery()->ownsCard("card002_evi_003") ? nullptr : &findOfSearch;
    }
    const int mysteryID = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    for (const Find& find : finds) {
        if (find.mysteryID == mysteryID && !currentMystery()->isFlagOn(find.flag)) {
            return &find;
        }
    }
    return nullptr;
}

} // namespace casebook::test
