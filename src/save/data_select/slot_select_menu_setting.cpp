/*
 * Keeps a slot menu in step with the selected slot. Setup is tried on creation and again each late
 * frame until the button, the text and both services are found; before that, nothing on the menu
 * is touched.
 */
#include "save/data_select/slot_select_menu_setting.h"

#include "dialogue/messages/message_resource.h"
#include "platform/controls/button.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/children.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

constexpr int goOnQuestion = 7205;
constexpr int beginQuestion = 7206;

bool isSlotInUse() {
    return SaveDataMediator::Instance()->getCurrentSlotData().isUse();
}

} // namespace

void SlotSelectMenuSetting::setup() {
    deleteBtn_ = platform::getOnChild<platform::Button>(object(), "select_menu_04");
    text_ = platform::getOnChild<platform::SpriteText>(object(), "text");
    isSetuped_ = deleteBtn_ && text_ && SaveDataMediator::isInstance() && MessageResource::isInstance();
}

void SlotSelectMenuSetting::enabled() {
    if (isSetuped_) {
        showMessage(*text_, isSlotInUse() ? goOnQuestion : beginQuestion);
    }
}

void SlotSelectMenuSetting::lateFrame() {
    if (isSetuped_) {
        // Checked again each late frame, so the button goes dead as soon as the slot is deleted
        // under an open menu.
        deleteBtn_->setAvailable(isSlotInUse());
    } else {
        setup();
    }
}

} // namespace casebook
