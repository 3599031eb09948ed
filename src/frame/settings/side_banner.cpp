/*
 * Keeps the outer banners wide enough for the current screen and switches the inner ones on and
 * off. Empty handles in either list are skipped.
 */
#include "frame/settings/side_banner.h"

#include "platform/graphics/screen.h"

namespace casebook {
namespace {

constexpr double fieldAspect = 16.0 / 9;
constexpr double fieldHeight = 640;
constexpr double outBannerWidth = 68;
constexpr double overlap = 4;

void setEachActive(const std::vector<Handle<SceneObject>>& banners, bool isActive) {
    for (const auto& banner : banners) {
        if (banner) {
            banner->setActive(isActive);
        }
    }
}

} // namespace

void SideBanner::describe(Fields& fields) {
    fields("sideBanners", sideBanners)("outBanners", outBanners);
}

void SideBanner::stretchOutBanners() {
    // The excess is in units of field height. A 2400x1080 screen has 2.222 - 1.778 = 0.444, so
    // each side needs 0.444 * 0.5 * 640 + 4 = 146 units, a scale of about 2.15.
    const double excess = static_cast<double>(platform::Screen::width()) / platform::Screen::height() - fieldAspect;
    if (excess <= 0) {
        return;
    }
    for (const auto& banner : outBanners) {
        if (banner) {
            Vec3 scale = banner->localScale();
            // Computed from constants, not from the old scale, so repeating it every frame does
            // not add up.
            scale.x = static_cast<float>((excess * 0.5 * fieldHeight + overlap) / outBannerWidth);
            banner->setLocalScale(scale);
        }
    }
}

void SideBanner::setActive(bool bActive) {
    setEachActive(sideBanners, bActive);
    setEachActive(outBanners, true);
}

void showSideBanners(bool areShown) {
    if (const auto banners = SideBanner::Instance()) {
        banners->setActive(areShown);
    }
}

} // namespace casebook
