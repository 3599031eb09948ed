#pragma once

#include "platform/controls/control.h"

namespace platform {

/// A value from 0 to 1 that the player drags along the control's area: to the right, or upward. A tap changes nothing.
class Slider final : public Control {
public:
    platform::Axis Axis = Axis::Horizontal;
    /// Travels from one end of the area to the other. By default the child "knob".
    Handle<SceneObject> Knob;
    /// A child that is stretched from nothing to its full length as the value rises. By default the child "fill".
    Handle<SceneObject> Fill;

    void describe(Fields& fields) override;

    float value() const { return value_.value_or(defaultValue_); }
    /// Clamps the value, and calls the handlers if that is not the value it had.
    void setValue(float value);
    /// What the slider shows until a value is set.
    void setDefaultValue(float value);

    /// Where the knob stands at that value, in world space.
    Vec3 pointAt(float value) const;

private:
    void assemble() override;
    Handle<Control> dragTaker() override { return this; }
    void dragBegan(Vec3 pressPoint) override;
    void dragged(Vec3 point) override;

    int axis() const { return static_cast<int>(Axis); }
    float valueAt(Vec3 point) const;
    void showValue();

    float defaultValue_ = 0;
    std::optional<float> value_;
    /// A knob that is taken by its edge does not jump to the finger.
    float gripOffset_ = 0;
};

} // namespace platform
