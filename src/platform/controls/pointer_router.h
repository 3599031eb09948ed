#pragma once

#include "platform/controls/control.h"

namespace platform {

class Camera;

/// What a press at some place of the screen would hit.
struct PointerHit {
    Handle<SceneObject> object;
    Handle<Camera> camera;
    /// Along the camera's ray.
    float distance = 0;
};

/// The nearest collider under that pixel, control or not. Of the cameras that draw to the screen, the one that draws
/// last is asked first, each for the layers that it shows.
std::optional<PointerHit> hitAt(Vec2 pixel);

/// Hands the pointer to the controls. One control has it at a time, so two fingers never fire two buttons.
class PointerRouter {
public:
    /// Once a frame, after the input has been read.
    void route();

private:
    struct Press {
        Handle<Control> control;
        PointerHit hit;
        Vec2 pixel;
        std::int64_t finger;
        bool isDrag = false;

        Vec3 pointAt(Vec2 at) const;
    };

    void beginPress();
    bool isPressLost() const;
    void followPress();
    void endPress(bool mayTap);
    void showPointer();

    std::optional<Press> press_;
    /// The control that shows the pointer, and how.
    Handle<Control> marked_;
    Control::Pointer mark_ = Control::Pointer::Away;
};

} // namespace platform
