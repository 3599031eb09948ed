/*
 * Ties the start menu's buttons to the picked case. The buttons are found once at the start; each
 * enabling hands the entry to the Start command, and each late frame updates Continue. The entry
 * must therefore be set before the menu is enabled to reach Start.
 */
#include "save/catalogue/select_menu_setting.h"

#include "frame/log/debug.h"
#include "platform/controls/button.h"
#include "save/catalogue/catalogue_commands.h"
#include "save/catalogue/mystery_setting.h"

namespace casebook {

Routine SelectMenuSetting::onStart() {
    // In the order of `eItem`, which indexes `buttons_`: "select_menu_03" is Continue.
    constexpr std::array names{"select_menu_02", "select_menu_03", "select_menu_04"};
    for (size_t item = 0; item < names.size(); ++item) {
        if (const auto child = object().child(names[item])) {
            buttons_[item] = child->get<platform::Button>();
        } else {
            Debug::LogError("Not Found Object = {}", names[item]);
        }
    }
    letgo();
    co_return;
}

void SelectMenuSetting::enabled() {
    // Does nothing while the buttons are not yet found or no case is picked.
    if (const auto startButton = button(eItem::Start); startButton && selMystery_) {
        if (const auto command = startButton->object().get<EventMysteryStart>()) {
            command->setSelectMystery(selMystery_);
        }
    }
}

void SelectMenuSetting::lateFrame() {
    if (const auto continueButton = button(eItem::Continue); continueButton && selMystery_) {
        continueButton->setAvailable(selMystery_->isPlaying());
    }
}

} // namespace casebook
