/*
 * Reads and writes the different properties of scene objects in one form, a `Vec4`, so that
 * motions need not know what they move. `PropertyBinder` resolves a path to an object once and
 * notes its home; the resulting `AnimatedProperty` then reads the present value, writes new ones
 * on its own axes and finds conflicts with others.
 */
#include "platform/motion/animated_property.h"

#include "platform/base/report.h"
#include "platform/graphics/renderer.h"
#include "platform/world/scene_object.h"

#include <algorithm>

namespace platform {
namespace {

/// Properties of one group are views of the same thing.
Property groupOf(Property property) {
    // Motions of `Offset` and `WorldPosition` would fight over the same transform, so they count
    // as one here. The group also decides which properties turn the short way and which need a
    // home.
    switch (property) {
        case Property::Offset:
        case Property::WorldPosition: return Property::Position;
        case Property::WorldAngles: return Property::Angles;
        default: return property;
    }
}

template <class Action>
void forEachRenderer(const SceneObject& root, const Action& action) {
    const auto visit = [&](const SceneObject& object) {
        if (const auto renderer = object.get<Renderer>()) {
            action(*renderer);
        }
        // Answering false keeps the search going through the whole tree.
        return false;
    };
    root.findInTree(visit, Include::Inactive);
}

Vec4 readLooks(const SceneObject& object, Property property) {
    const auto renderer = object.getInTree<Renderer>(Include::Inactive);
    if (!renderer) {
        // Without a renderer the looks read as opaque white and visible.
        return Vec4(1);
    }
    switch (property) {
        case Property::Opacity: return Vec4(renderer->opacity());
        case Property::Visible: return Vec4(renderer->isEnabled() ? 1 : 0);
        default: const Color color = renderer->color(); return {color.r, color.g, color.b, color.a};
    }
}

Vec4 read(const SceneObject& object, Property property, Vec3 home) {
    switch (property) {
        case Property::Position: return {object.localPosition(), 0};
        case Property::Offset: return {object.localPosition() - home, 0};
        case Property::WorldPosition: return {object.position(), 0};
        case Property::Angles: return {object.localAngles(), 0};
        case Property::WorldAngles: return {object.angles(), 0};
        case Property::Scale: return {object.localScale(), 0};
        default: return readLooks(object, property);
    }
}

void write(SceneObject& object, Property property, Vec3 home, Vec4 value) {
    // Looks are held between 0 and 1, so an opacity of 1.1 is set as 1. Positions, angles and
    // scales take the value as it is.
    const Vec4 unit = glm::clamp(value, 0.0f, 1.0f);
    switch (property) {
        case Property::Position: return object.setLocalPosition(value);
        case Property::Offset: return object.setLocalPosition(home + Vec3(value));
        case Property::WorldPosition: return object.setPosition(value);
        case Property::Angles: return object.setLocalAngles(value);
        case Property::WorldAngles: return object.setAngles(value);
        case Property::Scale: return object.setLocalScale(value);
        case Property::Opacity: return forEachRenderer(object, [&](Renderer& each) { each.setOpacity(unit.x); });
        // Anything short of 1 hides the renderers, 0.99 included.
        case Property::Visible: return forEachRenderer(object, [&](Renderer& each) { each.setEnabled(unit.x >= 1); });
        case Property::Color:
            if (const auto renderer = object.get<Renderer>()) {
                renderer->setColor({unit.x, unit.y, unit.z, unit.w});
            }
    }
}

} // namespace

Vec4 AnimatedProperty::valueTowards(Vec4 goal) const {
    const Vec4 value = object ? read(*object, property, home) : Vec4(0);
    // Whole turns are added on each axis. From 350 towards 10, the rounded quotient of -340 and
    // 360 is -1, so the value is given as -10 and the way is 20 degrees instead of 340.
    return groupOf(property) == Property::Angles ? value + 360.0f * glm::round((goal - value) / 360.0f) : value;
}

void AnimatedProperty::set(Vec4 value) const {
    if (object) {
        const glm::bvec4 isMeant(axes[0], axes[1], axes[2], axes[3]);
        // Axes that are not meant are written back as they are now, so another motion can drive
        // them. With only x meant, (1, 2, 3) set to (9, 9, 9) becomes (9, 2, 3).
        write(*object, property, home, glm::mix(read(*object, property, home), value, isMeant));
    }
}

Axes AnimatedProperty::overlapWith(const AnimatedProperty& other) const {
    return object == other.object && groupOf(property) == groupOf(other.property) ? axes & other.axes : Axes();
}

AnimatedProperty PropertyBinder::bind(SceneObject& root, const PropertyPath& named) {
    const Handle<SceneObject> object = named.path.empty() ? root : root.child(named.path);
    if (!object) {
        report(Severity::Warning, "A motion of {} names \"{}\", which is not below it", root.path(), named.path);
        return {};
    }
    // Only an offset uses the home, but every kind of move records it. Otherwise an offset bound
    // after another move would count from where that move had left the object.
    const bool isMove = groupOf(named.property) == Property::Position;
    return {object, named.property, named.axes, isMove ? homeOf(object) : Vec3(0)};
}

Vec3 PropertyBinder::homeOf(const Handle<SceneObject>& object) {
    // Entries of objects that have gone are dropped here, so the list does not grow with them.
    std::erase_if(homes_, [](const auto& home) { return !home.first; });
    const auto known = std::ranges::find_if(homes_, [&](const auto& home) { return home.first == object; });
    // The first noted position stays: an object first bound at x = 0 and since moved to 5 still
    // has its home at 0.
    return (known != homes_.end() ? *known : homes_.emplace_back(object, object->localPosition())).second;
}

} // namespace platform
