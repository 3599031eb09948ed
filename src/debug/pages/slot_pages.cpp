/*
 * Builds the rows that show and change the release version, the selected slot's mystery and play
 * time, and the slot selection itself. Values are read from the mediator when the rows are built,
 * and the rows' callbacks write changes back through it. The slot chosen on the system page is the
 * one that the mystery search and the play time use.
 */
#include "debug/pages/slot_pages.h"

#include "save/save_data_mediator.h"

namespace casebook {
namespace {

constexpr int lastMysteryID = 255;

/// Goes on from `id` in the direction of the step that led there, round the ids, to a mystery that the slot lists.
void selectMystery(SaveDataMediator& saves, int id) {
    if (saves.isMysteryDataSetup()) {
        return;
    }
    // Going down adds 254, which is one step back modulo 255: from 10 to an unlisted 9, the next
    // try is (9 + 254) % 255 = 8. If no id is listed, the selection stays as it was.
    const int step = id > saves.getCurrentSelectMysteryID() ? 1 : lastMysteryID - 1;
    for (int tries = 0; tries <= lastMysteryID; ++tries, id = (id + step) % lastMysteryID) {
        if (saves.getMysteryEnvData(id, saves.getSelectSaveSlot())) {
            saves.getCurrentGameData().saveSelectMysteryID(id);
            return;
        }
    }
}

} // namespace

TablePage::Rows DebugMenuReleaseVersion::rowsOf(SaveDataMediator& saves) {
    return {Row::number("Release Version : ", saves.getLocalReleaseVersion(), {0, 999},
                        [&](int version) { saves.saveReleaseVersion(version); })};
}

TablePage::Rows DebugMenuSlotData::rowsOf(SaveDataMediator& saves) {
    SavePlayTime& time = saves.getCurrentGameData().getPlayTime();
    const int h = time.getHour();
    const int m = time.getMinute();
    const int s = time.getSecond();
    // The three parts are saved together, so a row changes its own and passes on the other two as
    // read: at 12:34:56, minute 35 saves 12, 35, 56. The rows copy this lambda and the numbers,
    // because these locals end with the call.
    const auto setTime = [&](int hour, int minute, int second) {
        time.dbgForceSave(saves.getSelectSaveSlot(), hour, minute, second);
        saves.recountPlayTime();
    };
    return {
        Row::number("Mystery Select ID : ", saves.getCurrentSelectMysteryID(), {-1, lastMysteryID},
                    [&](int id) { selectMystery(saves, id); }),
        Row::number("Play Time Hour   : ", h, {0, 9999}, [=](int hour) { setTime(hour, m, s); }),
        Row::number("Play Time Minute : ", m, {0, 59}, [=](int minute) { setTime(h, minute, s); }),
        Row::number("Play Time Second : ", s, {0, 59}, [=](int second) { setTime(h, m, second); }),
    };
}

TablePage::Rows DebugMenuSystemData::rowsOf(SaveDataMediator& saves) {
    const int slot = saves.getSelectSaveSlot();
    SaveSystemData& system = saves.getSystemData();
    return {
        Row::number("", slot, {0, SaveDataMediator::SAVE_SLOT_NUM - 1},
                    [&](int next) { saves.setSelectSaveSlot(next); })
            .reading(format("SelectSlot : {} : {}", slot, saves.isUseSlot(slot) ? "USE " : "")),
        Row::button("Save", [&saves, slot] { saves.saveSlotUseFlg(slot); }),
        Row::button("Delete", [&saves, slot] { saves.deleteSlot(slot); }),
        Row::toggle("Finish First Boot ", system.FinishFirstBoot, [&](bool on) { system.saveFinishFirstBoot(on); }),
    };
}

} // namespace casebook
