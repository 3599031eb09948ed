/*
 * Copies a tree in two passes. `copyTree` builds the objects and their components and records the
 * twin of each in a `CloneMap`; `clone` then copies the fields, using that map to redirect
 * references. The world adopts the copy last, when its fields are filled.
 */
#include "platform/scenes/clone.h"

#include "platform/scenes/fields.h"
#include "platform/world/world.h"

namespace platform {
namespace {

std::shared_ptr<SceneObject> copyTree(const SceneObject& original, CloneMap& copies) {
    const auto copy = std::make_shared<SceneObject>(original.name());
    copies[&original] = copy.get();
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->setActive(original.isActiveSelf());
    copy->setLocalPosition(original.localPosition());
    copy->setLocalRotation(original.localRotation());
    copy->setLocalScale(original.localScale());
    for (const auto& component : original.getAll<Component>()) {
        const auto twin = component->makeAnother();
        copies[component.get()] = twin.get();
        copy->attach(twin);
        twin->setEnabled(component->isEnabled());
    }
    for (const auto& child : original.children()) {
        copy->attach(copyTree(*child, copies));
    }
    return copy;
}

} // namespace

Handle<SceneObject> clone(const SceneObject& original) {
    CloneMap copies;
    const auto copy = copyTree(original, copies);
    copy->setName(original.name() + "(Clone)");
    // Has to wait for the whole tree, since a field may refer to an object that is copied later.
    // Inactive objects are included because they were copied as well.
    for (const auto& component : original.getAllInTree<Component>(Include::Inactive)) {
        // The map holds objects and components alike, but the key is a component here, so its twin
        // is one too.
        auto& twin = static_cast<Component&>(*copies.at(component.get()));
        Fields::of(twin).copyFrom(Fields::of(*component), copies);
    }
    world().adopt({copy}, world().mainScene());
    return copy.get();
}

} // namespace platform
