#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// A placeholder for an object of another scene, to which no reference can be written.
class MainStartCache final : public Component {
public:
    std::string FindObjectName;

    void describe(Fields& fields) override;
    Handle<SceneObject> getCacheObj() const { return cacheObj; }

private:
    void created() override;

    Handle<SceneObject> cacheObj;
};

/// What a command's reference means: with `useCache` the object that the placeholder stands for, else the object
/// itself.
Handle<SceneObject> resolveCache(const Handle<SceneObject>& reference, bool useCache);

} // namespace casebook
