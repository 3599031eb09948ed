/*
 * Commands of the slot selection screen, working on the slot that the mediator holds as selected.
 * One opens that slot, beginning it if it is free, one deletes it, and one moves the panels. The
 * last two carry a list of panels and narrow it down by the selected slot number when they are
 * played, so the selection has to be made first.
 */
#include "save/data_select/slot_commands.h"

#include "frame/events/event_player.h"
#include "frame/events/presentation/event_play_tween.h"
#include "platform/base/report.h"
#include "platform/motion/tween.h"
#include "save/data_select/save_slot_setting.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

using Panels = std::vector<Handle<SaveSlotSetting>>;

constexpr int deletedNotice = 7203;

/// The first panel of the selected slot, or the panels of all other slots.
Panels choosePanels(Panels panels, bool isSelected) {
    const int slot = SaveDataMediator::Instance()->getSelectSaveSlot();
    // With slot 1 selected and panels for 0, 1 and 2, isSelected keeps 1, and otherwise 0 and 2
    // remain. Null handles go first, before SlotNo is read. The list is a copy, so the command's
    // own Slots stay whole.
    std::erase_if(panels, [&](const auto& panel) { return !panel || (panel->SlotNo == slot) != isSelected; });
    // The check for an empty list matters, as resize would otherwise add a null handle that
    // callers dereference.
    if (isSelected && !panels.empty()) {
        panels.resize(1);
    }
    return panels;
}

} // namespace

Routine EventCreateSaveSlot::play(Handle<SceneObject>) {
    const auto mediator = SaveDataMediator::Instance();
    // A slot already in use keeps its data and is only dated and timed below.
    if (SaveSlotData& slot = mediator->getCurrentSlotData(); !slot.isUse()) {
        // All in one frame, so that no kill can leave a slot in use that is only half begun.
        slot.saveUseFlag(true);
        slot.getGameData().reset();
        for (const int id : packMysteryIDs()) {
            if (const auto env = slot.getMysteryEnvData(id)) {
                env->setAppearFlg(true);
            } else {
                // A mystery without a record is reported and skipped; the remaining ones are still
                // made to appear.
                platform::report(platform::Severity::Fault, "save slot {} has no record of mystery {}",
                                 mediator->getSelectSaveSlot(), id);
            }
        }
    }
    currentGame().saveDate();
    mediator->countStartPlayTime();
    co_return;
}

void EventDeleteSaveSlot::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Slots", Slots)("SystemWindowPosY", SystemWindowPosY);
}

Routine EventDeleteSaveSlot::play(Handle<SceneObject>) {
    SaveDataMediator::Instance()->getCurrentSlotData().deleteSaveData();
    // Refreshed after the deletion, because setup asks the mediator whether the slot is in use.
    for (const auto& panel : choosePanels(Slots, true)) {
        panel->setup();
    }
    const auto window = SystemWindow::Instance();
    // Read before the move, so that the window can be put back once the message is done. Only its
    // height changes.
    const Vec3 home = window->object().position();
    window->object().setPosition({home.x, SystemWindowPosY, home.z});
    co_await run(window->draw(deletedNotice));
    window->object().setPosition(home);
}

void EventPlaySlotTween::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Slots", Slots)("IsSelect", IsSelect)("EventNames", EventNames)("SEDatas", SEDatas)("WaitEvent", WaitEvent);
}

Routine EventPlaySlotTween::play(Handle<SceneObject>) {
    const Panels panels = choosePanels(Slots, IsSelect);
    // Started without waiting: the sounds run beside the tweens, and WaitEvent does not cover
    // them.
    start(playSE());
    for (const auto& panel : panels) {
        playTweensInTree(panel->object(), EventNames);
    }
    // A panel that disappears during the wait counts as still, so it cannot hold the command up.
    const auto isMoving = [](const auto& panel) { return panel && platform::isTweeningInTree(panel->object()); };
    co_await until([&] { return !WaitEvent || std::ranges::none_of(panels, isMoving); });
}

} // namespace casebook
