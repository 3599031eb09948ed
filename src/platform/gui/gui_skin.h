#pragma once

#include "platform/world/component.h"
#include "platform/world/geometry.h"

namespace platform {

/// The look of one kind of widget.
struct GuiStyle {
    /// In pixels. A text that is too wide for its widget is drawn smaller.
    int FontSize = 20;
    Color TextColor = white;
    Color Background = transparent;

    void describe(Fields& fields);
};

/// A style for each kind of widget. It is a component so that several others can refer to one skin.
class GuiSkin final : public Component {
public:
    static constexpr GuiStyle plainButton{.Background{0.22f, 0.27f, 0.36f, 0.94f}};

    GuiStyle Button = plainButton;
    GuiStyle Box{.Background{0.04f, 0.05f, 0.07f, 0.88f}};
    GuiStyle TextField{.Background{0.1f, 0.11f, 0.14f, 0.94f}};
    GuiStyle ScrollView;

    void describe(Fields& fields) override;
};

} // namespace platform
