/*
 * Shared helpers that switch whole groups of buttons, or one button, on and off. Enabling and
 * disabling decide whether a button works at all, while the two setActive helpers change its
 * available state.
 */
#include "frame/events/screens/event_change_button_base.h"

#include "frame/events/block_all_icon.h"
#include "frame/overlays/mask.h"
#include "platform/controls/button.h"

namespace casebook {
namespace {

// Inactive objects are passed over, and an empty group gives an empty list, so callers can loop
// without a check.
std::vector<Handle<platform::Button>> activeButtonsOf(const Handle<SceneObject>& group) {
    return group ? group->getAllInTree<platform::Button>() : std::vector<Handle<platform::Button>>();
}

} // namespace

void EventChangeButtonBase::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SE", SE)("BGMStop", BGMStop)("FadeColor", FadeColor);
}

// Nothing here ends the block by itself: whoever passes true has to pass false later.
void EventChangeButtonBase::blockAllIcon(bool enable) {
    blockInput(enable);
}

Routine EventChangeButtonBase::getMask() {
    // Waits for the mask to exist, not for a fade of it to end.
    co_await until(Mask::isInstance);
}

void EventChangeButtonBase::setEnableButtons(const Handle<SceneObject>& group) {
    if (!group) {
        return;
    }
    group->setActiveWithChildren(true);
    for (const auto& button : group->getAllInTree<platform::Button>(Include::Inactive)) {
        button->setEnabled(true);
    }
}

void EventChangeButtonBase::setDisableButtons(const Handle<SceneObject>& group, bool hidden) {
    // Has to come before the hiding below, because the search finds active buttons only.
    for (const auto& button : activeButtonsOf(group)) {
        button->setEnabled(false);
    }
    if (hidden && group && group->isActive()) {
        group->setActiveWithChildren(false);
    }
}

void EventChangeButtonBase::setActiveBttons(const Handle<SceneObject>& group, bool active) {
    for (const auto& button : activeButtonsOf(group)) {
        button->setAvailable(active);
    }
}

void EventChangeButtonBase::setActiveBtton(const Handle<SceneObject>& object, bool active) {
    if (const auto button = object ? object->get<platform::Button>() : nullptr) {
        button->setAvailable(active);
    }
}

} // namespace casebook
