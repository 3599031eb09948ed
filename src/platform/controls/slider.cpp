/*
 * Turns a drag along one axis into a value from 0 to 1, and shows it by moving the knob and
 * stretching the fill. Both setters clamp and redraw, but only `setValue()` calls the handlers.
 */
#include "platform/controls/slider.h"

#include "platform/graphics/sprite.h"
#include "platform/scenes/fields.h"
#include "platform/world/box_collider.h"

#include <algorithm>

namespace platform {
namespace {

/// Makes the whole knob touchable, also where it reaches past the track.
class SliderKnob final : public Control {
public:
    bool acceptsInput() const override {
        const auto slider = object().getAbove<Slider>();
        return slider && slider->acceptsInput();
    }

private:
    Handle<Control> dragTaker() override { return object().getAbove<Slider>(); }
};

} // namespace

void Slider::describe(Fields& fields) {
    Control::describe(fields);
    fields("Axis", Axis)("Value", defaultValue_)("Knob", Knob)("Fill", Fill);
}

void Slider::assemble() {
    Control::assemble();
    Knob = Knob ? Knob : object().child("knob");
    Fill = Fill ? Fill : object().child("fill");
    // A knob that already has a control keeps it.
    if (Touchable && Knob && Knob->get<Sprite>() && !Knob->get<Control>()) {
        Knob->add<SliderKnob>();
    }
    setDefaultValue(defaultValue_);
}

void Slider::setValue(float value) {
    // Until a value is set this is the default, so setting that same number calls no handlers,
    // though later defaults no longer show.
    const float before = this->value();
    value_ = std::clamp(value, 0.0f, 1.0f);
    showValue();
    if (*value_ != before) {
        callHandlers();
    }
}

void Slider::setDefaultValue(float value) {
    defaultValue_ = std::clamp(value, 0.0f, 1.0f);
    showValue();
}

Vec3 Slider::pointAt(float value) const {
    const Rect track = area();
    Vec2 point = track.center();
    // Measured from the center: 0.25 on a track 200 long lies at -50.
    point[axis()] += (value - 0.5f) * track.size()[axis()];
    return object().pointToWorld({point, 0});
}

float Slider::valueAt(Vec3 point) const {
    const Rect track = area();
    // The reverse of `pointAt()`. Points past the ends give values outside 0 to 1, which
    // `setValue()` clamps.
    return (object().pointToLocal(point)[axis()] - track.min()[axis()]) / track.size()[axis()];
}

void Slider::showValue() {
    if (Knob) {
        Vec3 position = Knob->localPosition();
        position[axis()] = area().min()[axis()] + value() * area().size()[axis()];
        Knob->setLocalPosition(position);
    }
    if (Fill) {
        Vec3 scale = Fill->localScale();
        scale[axis()] = value();
        Fill->setLocalScale(scale);
    }
}

void Slider::dragBegan(Vec3 pressPoint) {
    const auto knob = Knob ? Knob->get<Control>() : nullptr;
    const bool holdsKnob = knob && knob->area().contains(Knob->pointToLocal(pressPoint));
    // Taken at 0.53 with the value at 0.5, the knob keeps an offset of -0.03, so a finger at 0.6
    // gives 0.57. Elsewhere on the track the value goes to the finger.
    gripOffset_ = holdsKnob ? value() - valueAt(pressPoint) : 0;
}

void Slider::dragged(Vec3 point) {
    setValue(valueAt(point) + gripOffset_);
}

} // namespace platform
