/*
 * Two one-shot commands that finish without waiting: one hands a control state to the title icon,
 * the other changes the depth of the input block.
 */
#include "frame/events/title/title_commands.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/title/event_title_button.h"
#include "frame/scenes/case/main_setting.h"

namespace casebook {

void EventChangeStateTitleButton::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("State", State);
}

Routine EventChangeStateTitleButton::play(Handle<SceneObject>) {
    // Without a title icon the command ends and has no effect.
    if (const auto icon = MainSetting::getTitleIcon()) {
        icon->setControlState(State);
    }
    co_return;
}

Routine EventSetTitleBtnBlockPos::play(Handle<SceneObject>) {
    BlockAllIcon::Instance()->object().setDepth(TalkSetting::Instance()->BlockZPos);
    co_return;
}

} // namespace casebook
