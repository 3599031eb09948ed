#pragma once

#include "platform/scenes/fields.h"

namespace platform {

/// Finds what the references of one scene file mean.
///
/// A name means the nearest object of that name: it is looked for within the referring object, then within its parent,
/// and so on up to the whole file. So each use of a template finds its own parts.
class ReferenceResolver {
public:
    void addObject(SceneObject& object);
    /// `key` is how the file names the component: "Class" or "Class#label". It must outlast the resolver.
    void addComponent(Component& component, std::string_view key);

    /// `place` is where the reference was written, for error messages.
    SceneObject& findObject(std::string_view path, SceneObject& referrer, const Node& place) const;
    /// `choice` is a class or a label that tells several fitting components apart, or empty.
    Component& findComponent(const SceneObject& object, const FieldReader::Reference& reference,
                             std::string_view choice, const Node& place) const;

private:
    std::vector<SceneObject*> named(std::string_view name, const SceneObject* parent) const;
    std::vector<SceneObject*> nearestNamed(std::string_view name, const SceneObject& referrer) const;

    std::unordered_map<std::string_view, std::vector<SceneObject*>> byName_;
    std::unordered_map<const Component*, std::string_view> keys_;
};

} // namespace platform
