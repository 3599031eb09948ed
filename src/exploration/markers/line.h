#pragma once

#include "exploration/markers/marker_base.h"

namespace platform {
class SpriteText;
}

namespace casebook {

/// The leader line from a marker to the title of its card, which is white until the card is owned.
class Line final : public MarkerBase {
public:
    enum class eDir { U, UR, R, DR, D, DL, L, UL };

    /// The name of its object, a child of the touch object.
    static constexpr std::string_view childName = "marker_line";

    /// From the marker to the title.
    eDir Dir = eDir::U;

    void describe(Fields& fields) override;
    void afterReading() override;
    Routine onStart() override;

    /// Degrees about z.
    float getAngle() const;
    /// The line's offset is in the overlay's space, the title's in the line's own.
    void setOffset(Vec3& lineOffset, Vec3& msgOffset) const;
    void setLabelTextOption(const Handle<platform::SpriteText>& text) const;

    bool isShow() const;
    Handle<platform::SpriteText> getText() const { return titleText_; }
    /// Dyes its title and those of its variants as an owned card's.
    void setMsgColorToOwning();

private:
    void enabled() override;
    void lateFrame() override;

    void showTitle(Vec3 offset);

    Handle<platform::SpriteText> titleText_;
    platform::MaterialRef textMat_;
    Vec3 lineOffset_{0};
};

} // namespace casebook
