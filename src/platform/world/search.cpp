/*
 * Forwards the searches to `World`, which selects and orders the results, and turns the scene
 * objects it gives from plain pointers into handles.
 */
#include "platform/world/search.h"

#include "platform/world/world.h"

namespace platform {

Handle<SceneObject> findObject(std::string_view name) {
    return world().findByName(name);
}

std::vector<Handle<SceneObject>> findTagged(std::string_view tag) {
    const auto found = world().findByTag(tag);
    return {found.begin(), found.end()};
}

std::vector<Component*> detail::findByClass(bool (*isWanted)(Component&)) {
    return world().findByClass(isWanted);
}

} // namespace platform
