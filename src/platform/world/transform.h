#pragma once

#include "platform/world/geometry.h"

#include <cstdint>

namespace platform {

/// Where a scene object stands. Everything without "local" in its name is in world space.
class Transform {
public:
    Vec3 localPosition() const { return position_; }
    Quat localRotation() const { return rotation_; }
    Vec3 localAngles() const { return anglesOf(rotation_); }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(Vec3 position) {
        position_ = position;
        forgetMatrix();
    }
    void setLocalRotation(Quat rotation) {
        rotation_ = glm::normalize(rotation);
        forgetMatrix();
    }
    void setLocalAngles(Vec3 degrees) {
        rotation_ = rotationFromAngles(degrees);
        forgetMatrix();
    }
    void setLocalScale(Vec3 scale) {
        scale_ = scale;
        forgetMatrix();
    }

    Vec3 position() const { return above_ ? above_->pointToWorld(position_) : position_; }
    Quat rotation() const { return above_ ? above_->rotation() * rotation_ : rotation_; }
    Vec3 angles() const { return anglesOf(rotation()); }
    /// Exact unless an ancestor is stretched unevenly across a rotation.
    Vec3 scale() const { return above_ ? above_->scale() * scale_ : scale_; }
    void setPosition(Vec3 position) { setLocalPosition(above_ ? above_->pointToLocal(position) : position); }
    void setRotation(Quat rotation) { setLocalRotation(above_ ? conjugate(above_->rotation()) * rotation : rotation); }
    void setAngles(Vec3 degrees) { setRotation(rotationFromAngles(degrees)); }

    /// The world z, which on the overlay camera decides what is in front.
    float depth() const { return position().z; }
    void setDepth(float z) { setPosition({Vec2(position()), z}); }

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    void lookAt(Vec3 point, Vec3 up = {0, 1, 0}) { setRotation(rotationTowards(point - position(), up)); }
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 pointToWorld(Vec3 local) const;
    Vec3 pointToLocal(Vec3 point) const;
    Mat4 localToWorld() const;

protected:
    void placeBelow(const Transform* above, bool keepWorldPose);

private:
    void forgetMatrix() { stamp_ = 0; }
    /// Builds the matrix again if this or anything above has moved since; gives the stamp of the one that holds.
    std::uint64_t refreshMatrix() const;

    const Transform* above_ = nullptr;
    Vec3 position_{0};
    Quat rotation_ = noRotation;
    Vec3 scale_{1};
    // The last matrix built, which holds while its stamp is set and the parent's matrix still has the stamp that it
    // was built on. Stamps are never used twice in a run, so a new parent always shows.
    mutable Mat4 toWorld_{1};
    mutable std::uint64_t stamp_ = 0;
    mutable std::uint64_t aboveStamp_ = 0;
};

} // namespace platform
