#pragma once

#include "frame/sound/se_setting.h"

namespace platform {
class Button;
class Control;
} // namespace platform

namespace casebook {

/// The button with which the player settles on the marked words or cards. It stands for every button on and below its
/// object, which has the clips "Determination_in" and "Determination_out".
class EventSimpleDecideButton final : public Component {
public:
    SESetting SE;

    void describe(Fields& fields) override;

    /// Comes in for a new selection.
    void enter();
    void leave();

    void setupButton() { bDecide = false; }
    /// Whether it has been pressed since then.
    bool isDecide() const { return bDecide; }
    void setCtrlState(bool active);

private:
    void created() override;
    void pushButton(platform::Control&);

    std::vector<Handle<platform::Button>> Btns;
    bool bDecide = false;
};

} // namespace casebook
