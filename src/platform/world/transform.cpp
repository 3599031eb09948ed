/*
 * Converts poses between local and world space along the chain of `above_`, and caches the world
 * matrix of each transform. A setter clears only its own transform's stamp. `refreshMatrix` brings
 * the ancestors up to date first, then compares stamps, so a change above reaches those below when
 * their matrix is next asked for.
 */
#include "platform/world/transform.h"

#include "platform/base/per_run.h"

namespace platform {
namespace {

struct MatrixStamps {
    std::uint64_t last = 0;
};

/// An axis that is scaled to nothing cannot be undone. It is left as it is, so that no coordinate becomes infinite.
Vec3 unscaled(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] /= scale[axis] == 0 ? 1 : scale[axis];
    }
    return vector;
}

} // namespace

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = rotationAbout(axis, degrees);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

Vec3 Transform::pointToWorld(Vec3 local) const {
    for (const Transform* level = this; level; level = level->above_) {
        local = level->position_ + level->rotation_ * (level->scale_ * local);
    }
    return local;
}

Vec3 Transform::pointToLocal(Vec3 point) const {
    // The outermost level is undone first, the reverse of `pointToWorld`.
    const Vec3 inParent = above_ ? above_->pointToLocal(point) : point;
    return unscaled(conjugate(rotation_) * (inParent - position_), scale_);
}

Mat4 Transform::localToWorld() const {
    refreshMatrix();
    return toWorld_;
}

std::uint64_t Transform::refreshMatrix() const {
    const std::uint64_t aboveStamp = above_ ? above_->refreshMatrix() : 0;
    // If this was built on parent stamp 5 and the parent, having moved, now has 9, the two differ
    // and this is rebuilt.
    if (stamp_ != 0 && aboveStamp == aboveStamp_) {
        return stamp_;
    }
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= scale_[axis];
    }
    local[3] = Vec4(position_, 1);
    toWorld_ = above_ ? above_->toWorld_ * local : local;
    aboveStamp_ = aboveStamp;
    stamp_ = ++perRun<MatrixStamps>().last;
    return stamp_;
}

void Transform::placeBelow(const Transform* above, bool keepWorldPose) {
    forgetMatrix();
    if (!keepWorldPose) {
        above_ = above;
        return;
    }
    // Read while `above_` is still the old parent, since these depend on it.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();
    above_ = above;
    setPosition(worldPosition);
    setRotation(worldRotation);
    // A world scale of 6 below a parent of scale 2 becomes a local 3.
    setLocalScale(above ? unscaled(worldScale, above->scale()) : worldScale);
}

} // namespace platform
