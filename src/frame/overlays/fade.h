#pragma once

#include "frame/overlays/veil.h"
#include "frame/service.h"
#include "frame/settings/constants.h"

namespace casebook {

/// The full-screen fade. Its fades go on by themselves when their caller ends, and do nothing during a return to the
/// title.
class Fade final : public Service<Fade, Veil> {
public:
    /// Covers the screen.
    static Routine startFadeOut(float duration = FadeParam::Default_FadeDurationTime);
    /// Reveals the screen.
    static Routine startFadeIn(float duration = FadeParam::Default_FadeDurationTime);

    /// Alpha included.
    static void setColor(platform::Color color) { dye(Instance(), color); }
    /// Changes the colour but keeps the present alpha.
    static void recolor(platform::Color color) { setColor(withAlpha(color, getColor().a)); }
    static platform::Color getColor() { return colorOf(Instance()); }

    static bool isUpdate() { return isUsable(Instance()) && Instance()->isUpdate_; }
    static bool isClear() { return getColor().a == 0; }

private:
    void becameInstance() override;

    static Routine startFade(float alpha, float duration);
};

/// The full-screen flash.
class Flash final : public Service<Flash, Veil> {
public:
    static Routine flash(float alphaTo, float duration);

    /// Alpha included.
    static void setColor(platform::Color color) { dye(Instance(), color); }
    static platform::Color getColor() { return colorOf(Instance()); }

    static bool isUpdate() { return isUsable(Instance()) && Instance()->isUpdate_; }

private:
    void becameInstance() override;
};

/// A command's own fade time. Its short form is that time.
struct OriginarFadeParam {
    bool UseThisFadeTime = false;
    float FadeTime = FadeParam::Default_FadeDurationTime;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    float getFadeTime() const { return UseThisFadeTime ? FadeTime : FadeParam::Default_FadeDurationTime; }
};

} // namespace casebook
