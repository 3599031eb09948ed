/*
 * Looks up an object by name once, when the placeholder is created, so that commands can reach it
 * later through resolveCache(); the object has to exist by then.
 */
#include "frame/scenes/main_start_cache.h"

#include "frame/log/debug.h"

namespace casebook {

void MainStartCache::describe(Fields& fields) {
    fields("FindObjectName", FindObjectName);
}

void MainStartCache::created() {
    cacheObj = findObject(FindObjectName);
    if (!cacheObj) {
        Debug::LogError("Not Found Object = {}", FindObjectName);
    }
}

Handle<SceneObject> resolveCache(const Handle<SceneObject>& reference, bool useCache) {
    if (!useCache || !reference) {
        return reference;
    }
    const auto cache = reference->get<MainStartCache>();
    // A reference that has no placeholder gives null, not the reference itself.
    return cache ? cache->getCacheObj() : nullptr;
}

} // namespace casebook
