#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Button;
class SpriteText;
} // namespace platform

namespace casebook {

/// The menu of the selected save slot. Its child "text" asks whether to go on or to begin, and its delete button,
/// "select_menu_04", works only for a slot in use.
class SlotSelectMenuSetting final : public Component {
public:
    void setup();
    /// Until its parts and the services are there, it changes nothing.
    bool isSetuped() const { return isSetuped_; }

private:
    void created() override { setup(); }
    void enabled() override;
    void lateFrame() override;

    Handle<platform::Button> deleteBtn_;
    Handle<platform::SpriteText> text_;
    bool isSetuped_ = false;
};

} // namespace casebook
