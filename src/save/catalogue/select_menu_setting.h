#pragma once

#include "frame/events/event_item_base.h"

#include <array>

namespace platform {
class Button;
}

namespace casebook {

class MysterySetting;

/// The start menu of the case that was picked from the list. Only a case in progress can be continued.
class SelectMenuSetting final : public MainObjBase {
public:
    enum class eItem { Start, Continue, Chancel, Max };

    Routine onStart() override;
    void setSelectMystery(Handle<MysterySetting> entry) { selMystery_ = std::move(entry); }

private:
    void created() override { pleaseWait(); }
    void enabled() override;
    void lateFrame() override;

    Handle<platform::Button> button(eItem item) const { return buttons_[int(item)]; }

    Handle<MysterySetting> selMystery_;
    std::array<Handle<platform::Button>, int(eItem::Max)> buttons_;
};

} // namespace casebook
