#pragma once

#include "frame/events/event_item_base.h"
#include "frame/settings/constants.h"

namespace platform {
class Control;
}

namespace casebook {

// The first run of each of these waits until the window and the overlays that it uses exist, and the last two report
// each frame that they do not. That gates nothing: `play` uses them at once. They live in the resident scene, which is
// up before any list is played.

/// Asks a question, waits for the answer, and plays that answer's commands one after another.
class EventSelectWindow final : public EventItemBase {
public:
    bool IsSheetOn = true;
    int MessageID = -1;
    std::vector<Handle<EventItemBase>> YesEvents;
    std::vector<Handle<EventItemBase>> NoEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;
    Routine ask();
    void yesCallBack(platform::Control&) { isYesTouch_ = true; }
    void noCallBack(platform::Control&) { isNoTouch_ = true; }

    bool isYesTouch_ = false;
    bool isNoTouch_ = false;
};

/// Loads the window with a question and a list for each button, but does not show it.
class EventSetSelectWindow final : public EventItemBase {
public:
    int MessageID = -1;
    EventList YesEvents;
    EventList NoEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;
};

/// Shows the window and raises the input block, or hides it and lowers the block. The buttons' lists must hide it.
class EventChangeSelectWindow final : public EventItemBase {
public:
    bool IsEnable = false;
    /// Empties the buttons' stacks: switch it off to show a window that has just been loaded.
    bool IsEventClear = true;
    MaskParam::eSettingType MaskSet = MaskParam::eSettingType::Through;
    bool IsRemovePrevBlockPos = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;
};

} // namespace casebook
