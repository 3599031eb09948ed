#pragma once

#include "frame/service.h"
#include "frame/settings/constants.h"

namespace platform {
class Renderer;
}

namespace casebook {

/// Dims what lies behind talks and windows, as far as its authored alpha says.
class Mask final : public Service<Mask> {
public:
    /// From clear to full strength, or back. Of fades that overlap, the newest decides how the mask is left.
    Routine startFade(bool enable, float duration);
    /// Starts that fade on the event runner, unless the setting is `Through` or there is no mask.
    static void apply(MaskParam::eSettingType setting, float duration = MaskParam::Default_FadeDurationTime);

    void show(bool isShown);
    bool isShow() const;
    bool isFading() const { return bFading; }

private:
    void becameInstance() override;

    Handle<platform::Renderer> renderer_;
    float fullAlpha_ = 1;
    bool bFading = false;
    bool isWanted_ = false;
};

/// A command's own mask time. Its short form is that time.
struct OriginarMaskParam {
    bool UseThisMaskTime = false;
    float MaskTime = MaskParam::Default_FadeDurationTime;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    float getMaskTime() const { return UseThisMaskTime ? MaskTime : MaskParam::Default_FadeDurationTime; }
};

} // namespace casebook
