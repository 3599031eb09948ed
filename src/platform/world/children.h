#pragma once

#include "platform/world/scene_object.h"

namespace platform {

/// The `T` on the child at that path, active or not; empty when either is missing.
template <class T>
Handle<T> getOnChild(const SceneObject& parent, std::string_view path) {
    const auto child = parent.child(path);
    return child ? child->get<T>() : nullptr;
}

/// Switches each off together with its descendants. An empty handle is passed over.
inline void deactivateTrees(std::initializer_list<Handle<SceneObject>> roots) {
    for (const auto& root : roots) {
        if (root) {
            root->setActiveWithChildren(false);
        }
    }
}

} // namespace platform
