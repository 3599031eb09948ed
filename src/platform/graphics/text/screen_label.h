#pragma once

#include "platform/graphics/text/text_layout.h"
#include "platform/world/scene_object.h"

namespace platform {

struct DrawPass;

/// A text that needs no camera and lies over all that cameras draw. It has a dark outline, to be read on anything.
class ScreenLabel final : public Component {
public:
    std::string Text;
    /// In fractions of the screen, from the bottom left.
    Vec2 Position{0, 1};
    platform::Anchor Anchor = platform::Anchor::UpperLeft;
    platform::Alignment Alignment = platform::Alignment::Left;
    platform::Color Color = white;
    FontRef Font = platform::Font::named("sans");
    /// In units of the design frame.
    float CharacterSize = 18;

    void describe(Fields& fields) override;

    /// Every label that is shown.
    static DrawPass recordAll();

private:
    void enabled() override;
    void disabled() override;
};

} // namespace platform
