#pragma once

#include "exploration/touch/touch_effects.h"
#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"
#include "platform/input/tap_detector.h"

namespace casebook {

class EventAutoPlay;
class EventChangeCamera;
class EventObjectTouch;
class Marker;

/// Turns each tap on the spot into one reaction. It does not ask the input block: that keeps taps away, like every
/// control, by lying on the layer "2D".
class ColliderEvent final : public MainObjBase {
public:
    /// Of a tap on nothing, or on a hidden marker.
    SESetting TouchSE{true, eSE::SE_024_};
    SESetting MarkerTouchSE{true, eSE::SE_014_TouchMarker};

    void describe(Fields& fields) override;
    Routine onStart() override;
    /// Lets the room show through the overlay.
    void headSetup() override;

    void enable(bool en) { isEnable_ = en; }
    bool isTap() { return taps_.isTap(); }
    /// Shows a ripple at that pixel.
    void playEffect(Vec2 tpos);

    /// Plays the list of "TouchAutoEvent" for the marker. No tap is answered meanwhile.
    Routine updateProd(Handle<Marker> marker);
    Routine updateCameraEvent(Handle<EventChangeCamera> btn);
    Routine updateCameraEvent(Handle<EventAutoPlay> autoEvent);

private:
    void created() override { pleaseWait(); }
    void everyFrame() override;

    void answerTap(Vec2 pixel);
    void answerTapOn(const Handle<Marker>& marker, Vec2 pixel);

    platform::TapDetector taps_;
    TouchEffects effects_;
    Handle<EventAutoPlay> touchAutoEvent_;
    Handle<EventObjectTouch> touchEvent_;
    bool isEnable_ = true;
};

} // namespace casebook
