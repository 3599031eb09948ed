#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Renderer;
}

namespace casebook {

/// A plain colour over the whole screen, which hides all at alpha 1. Its object is active only while there is
/// something to see.
class Veil : public Component {
protected:
    /// Takes the renderer that it dyes, and hides.
    void wear(Handle<platform::Renderer> renderer);

    /// False, with an error in the log, for a veil that is missing or has no renderer.
    static bool isUsable(const Handle<Veil>& veil);
    static platform::Color colorOf(const Handle<Veil>& veil);
    static void dye(const Handle<Veil>& veil, platform::Color color);

    /// From the present alpha, in game time. A fade that runs is redirected, and both end together.
    Routine fadeTo(float alpha, float duration);

    bool isUpdate_ = false;

private:
    /// Sets this frame's alpha, and says whether the fade is over.
    bool updateFade();

    Handle<platform::Renderer> renderer_;
    float fromAlpha_ = 0;
    float toAlpha_ = 0;
    float fadeDuration_ = 0;
    double startTime_ = 0;
};

} // namespace casebook
