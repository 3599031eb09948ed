#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Camera;
}

namespace casebook {

struct RotateParam {
    /// Degrees that the camera turns for each degree that the finger goes round the middle of the screen.
    float Rate = 0;
    /// A frame in which the finger goes round this many degrees or more turns nothing.
    float Area = 0;

    void describe(Fields& fields);
};

/// How the player moves the camera in the overview: one finger turns it about the ground in the middle of the screen,
/// and two fingers pan it at its height.
class OverviewGestures {
public:
    /// The height of the ground, and the middle of the circle that the camera cannot leave.
    Vec3 CenterPos{0};
    RotateParam Rotate;
    float DistanceMax = 80;

    /// Moves the camera as this frame's fingers ask. True if it did.
    bool steer(platform::Camera& camera);
    /// To be called at the end of every frame, so that a change of fingers starts a new gesture.
    void countFingers();

private:
    /// The turn with one finger.
    bool rotateToDevice(platform::Camera& camera);
    Vec3 groundInView(const platform::Camera& camera) const;
    void keepWithinReach(SceneObject& camera) const;

    float prevAngle_ = 0;
    int prevTouchCount_ = 0;
};

} // namespace casebook
