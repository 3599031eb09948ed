/*
 * Fades the mask's alpha with a tween and enables its renderer only while there is something to
 * show. Overlapping fades share one tween target and one wanted state.
 */
#include "frame/overlays/mask.h"

#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/tween.h"

namespace casebook {

void Mask::becameInstance() {
    renderer_ = object().get<platform::Renderer>();
    // Read before any fade changes it, since this is the strength that later fades rise to or fall
    // from.
    fullAlpha_ = renderer_->color().a;
    show(false);
}

Routine Mask::startFade(bool enable, float duration) {
    bFading = true;
    isWanted_ = enable;
    show(true);
    renderer_->setAlpha(enable ? 0 : fullAlpha_);
    platform::tweenAlpha(object(), enable ? fullAlpha_ : 0, duration);
    co_await until([this] { return !platform::isTweening(object()); });
    // If a fade-in overtakes a fade-out, the older routine also gets here, but finds the mask
    // wanted and leaves it on.
    if (!isWanted_) {
        show(false);
    }
    bFading = false;
}

void Mask::apply(MaskParam::eSettingType setting, float duration) {
    if (setting != MaskParam::eSettingType::Through && isInstance()) {
        run(Instance()->startFade(setting == MaskParam::eSettingType::On, duration));
    }
}

void Mask::show(bool isShown) {
    renderer_->setEnabled(isShown);
}

bool Mask::isShow() const {
    return renderer_->isEnabled();
}

void OriginarMaskParam::describe(Fields& fields) {
    fields("UseThisMaskTime", UseThisMaskTime)("MaskTime", MaskTime);
}

void OriginarMaskParam::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    UseThisMaskTime = true;
    reader.read(MaskTime, node);
}

} // namespace casebook
