#pragma once

#include "frame/service.h"

namespace casebook {

/// What fills a wide screen on both sides of the play field.
class SideBanner final : public Service<SideBanner> {
public:
    /// Beside the play field.
    std::vector<Handle<SceneObject>> sideBanners;
    /// Outside the 16:9 field. Each is 68 units wide, and is stretched to reach the screen's edge.
    std::vector<Handle<SceneObject>> outBanners;

    void describe(Fields& fields) override;

    /// Shows or hides the side banners. The outer ones always show.
    void setActive(bool bActive);

private:
    void becameInstance() override { stretchOutBanners(); }
    /// The window can be resized at any time.
    void lateFrame() override { stretchOutBanners(); }

    void stretchOutBanners();
};

/// `SideBanner::setActive`, if the game has banners.
void showSideBanners(bool areShown);

} // namespace casebook
