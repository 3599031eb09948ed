#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_data.h"

namespace casebook {

class SaveSlotSetting;

/// Opens the selected slot for play, beginning it first if it is free, and starts counting play time.
class EventCreateSaveSlot final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

/// Deletes the selected slot, refreshes its panel and tells the player so.
class EventDeleteSaveSlot final : public EventItemBase {
public:
    std::vector<Handle<SaveSlotSetting>> Slots;
    /// Where the system window stands for this one message.
    float SystemWindowPosY = 300;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Plays named tweens on the selected slot's panel, or on all the others.
class EventPlaySlotTween final : public EventItemBase {
public:
    std::vector<Handle<SaveSlotSetting>> Slots;
    bool IsSelect = true;
    std::vector<std::string> EventNames;
    std::vector<SEData> SEDatas;
    bool WaitEvent = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
    Routine playSE() const { return playInTurn(SEDatas); }
};

} // namespace casebook
