#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Renderer;
}

namespace casebook {

/// A case's own cover, behind which the return to the title happens. It moves in real time, so also while the game is
/// paused or hurried. Its "in" and "out" run the other way from `Fade`'s.
class OriginalFade final : public Component {
public:
    Handle<platform::Renderer> FadeRender;

    void describe(Fields& fields) override;

    void setActive(bool isActive) { object().setActiveWithChildren(isActive); }
    /// Covers the screen.
    Routine fadeIn();
    /// Reveals the screen.
    Routine fadeOut();

private:
    Routine updateFade(float from, float to);
};

} // namespace casebook
