#pragma once

#include "platform/world/scene_object.h"

// Searches through every loaded scene. They see active objects only, and give the oldest first.
namespace platform {

Handle<SceneObject> findObject(std::string_view name);
std::vector<Handle<SceneObject>> findTagged(std::string_view tag);

namespace detail {

std::vector<Component*> findByClass(bool (*isWanted)(Component&));

template <class T>
bool isA(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

} // namespace detail

template <class T>
std::vector<Handle<T>> findComponents() {
    std::vector<Handle<T>> found;
    for (Component* component : detail::findByClass(&detail::isA<T>)) {
        found.emplace_back(static_cast<T*>(component));
    }
    return found;
}

template <class T>
Handle<T> findComponent() {
    const auto found = detail::findByClass(&detail::isA<T>);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// The `T` on the object of that name; empty when either is missing.
template <class T>
Handle<T> findComponent(std::string_view objectName) {
    const auto object = findObject(objectName);
    return object ? object->get<T>() : nullptr;
}

} // namespace platform
