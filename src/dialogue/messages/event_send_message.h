#pragma once

#include "frame/events/event_wait_touch.h"

namespace platform {
class Camera;
}

namespace casebook {

/// Waits for the tap that sends a page. The tap counts when it lands on the input-block plane.
class EventSendMessage final : public EventWaitTouch {
public:
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    bool isTouch() const { return bTouch; }
    /// Ends the wait without a tap.
    void setForceDestroy() { bForceDestroy = true; }
    void setCamera(Handle<platform::Camera> cam) { cam_ = std::move(cam); }

private:
    bool isPressedToSend() const;

    bool bTouch = false;
    bool bForceDestroy = false;
    Handle<platform::Camera> cam_;
};

} // namespace casebook
