#pragma once

#include "platform/world/geometry.h"
#include "platform/world/handle.h"

#include <bitset>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

/// What clips and tweens can change. Each is up to four numbers.
enum class Property : std::uint8_t {
    Position,
    /// The local position, counted from where the object was placed.
    Offset,
    WorldPosition,
    Angles,
    WorldAngles,
    Scale,
    /// Of the object's own renderer.
    Color,
    /// Of every renderer in the object's tree.
    Opacity,
    /// Whether every renderer in the object's tree is enabled: 1 or 0.
    Visible,
};

/// Which of a property's numbers are meant; the lowest bit is x.
using Axes = std::bitset<4>;

/// A property as a scene file names it.
struct PropertyPath {
    /// Of an object below the animated one; empty for that object itself.
    std::string path;
    Property property = Property::Position;
    Axes axes;

    bool operator==(const PropertyPath&) const = default;
};

/// Some axes of one property of one object. When the object has gone it reads as 0 and takes no value.
struct AnimatedProperty {
    Handle<SceneObject> object;
    Property property = Property::Position;
    Axes axes;
    /// Where an offset counts from.
    Vec3 home{0};

    /// Its value now. Angles are given within half a turn of `goal`, so that the way there is the short one.
    Vec4 valueTowards(Vec4 goal) const;
    void set(Vec4 value) const;
    /// The axes that both would set.
    Axes overlapWith(const AnimatedProperty& other) const;
};

/// Finds what a component's motions name. An object's home is where it stood when the first of them moved it.
class PropertyBinder {
public:
    /// A path that leads nowhere is reported, and gives a property of no object.
    AnimatedProperty bind(SceneObject& root, const PropertyPath& named);

private:
    Vec3 homeOf(const Handle<SceneObject>& object);

    std::vector<std::pair<Handle<SceneObject>, Vec3>> homes_;
};

} // namespace platform
