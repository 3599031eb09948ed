#pragma once

#include "platform/world/component.h"
#include "platform/world/layers.h"
#include "platform/world/transform.h"

#include <string>
#include <vector>

namespace platform {

struct LoadedScene;

/// Which objects a search below an object looks at.
enum class Include { Active, Inactive };

enum class KeepPose { World, Local };

/// A node of a scene: a name, a pose, children and components.
///
/// Searches "in the tree" look at the object itself first and then at its descendants, parents before children.
/// The lists that searches return are copies, so a loop over one may change anything.
class SceneObject final : public Entity, public Transform {
public:
    /// An active root object in the scene that was last loaded as a whole.
    static Handle<SceneObject> create(std::string name);

    /// A draft: it is not found and runs no hook until the world has adopted it.
    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The names from the root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    Layer layer() const { return layer_; }
    void setLayer(Layer layer) { layer_ = layer; }

    /// Whether its own switch and all its ancestors' are on.
    bool isActive() const { return isActive_; }
    bool isActiveSelf() const { return isSwitchedOn_; }
    void setActive(bool isOn);
    /// Sets the switches of all its descendants too, every one before any hook runs.
    void setActiveWithChildren(bool isOn);

    /// Ends the routines and steps of its tree now. It is still found until it goes at the end of the frame.
    void destroy();
    bool isDoomed() const { return isDoomed_; }
    /// Makes it a root that no whole-scene load destroys.
    void keepAcrossLoads();

    Handle<SceneObject> parent() const { return parent_; }
    /// Moves it into the new parent's scene. Without a parent it becomes a root of the scene it is in.
    void setParent(const Handle<SceneObject>& parent, KeepPose keep = KeepPose::World);
    /// Also true for the object itself.
    bool isWithin(const SceneObject& ancestor) const;
    /// How often an object of this run has moved to another parent, or out of its scene.
    static std::uint64_t parentChanges();

    std::vector<Handle<SceneObject>> children() const;
    /// A direct child, active or not; "a/b" is the child "b" of the child "a".
    Handle<SceneObject> child(std::string_view path) const;
    std::vector<Handle<SceneObject>> tree(Include include = Include::Active) const;

    /// The first object in the tree for which `test` holds. `test` must not change the tree.
    template <class Test>
    Handle<SceneObject> findInTree(const Test& test, Include include = Include::Active) const;

    template <class T>
    Handle<T> add();
    template <class T>
    Handle<T> get() const;
    template <class T>
    std::vector<Handle<T>> getAll() const;
    template <class T>
    Handle<T> getInTree(Include include = Include::Active) const;
    template <class T>
    std::vector<Handle<T>> getAllInTree(Include include = Include::Active) const;
    /// On the object itself or on its nearest ancestor that has one.
    template <class T>
    Handle<T> getAbove() const;
    /// Calls `visit` with each `T` in the tree, and builds no list. `visit` must not change the tree.
    template <class T, class Visit>
    void visitInTree(const Visit& visit, Include include = Include::Active) const;

    /// Offers the operation of that name to each of its components.
    void send(std::string_view operation) const;

    /// Takes a new component. On an active object it is created at once.
    void attach(std::shared_ptr<Component> component);
    /// Takes a draft as its last child, with the local pose that it has.
    void attach(std::shared_ptr<SceneObject> draft);

private:
    friend class World;

    using Components = std::vector<Component*>;

    std::shared_ptr<SceneObject> detach();
    LoadedScene* scene() const { return parent_ ? parent_->scene() : scene_; }
    void setSwitches(bool isOn);
    /// Brings the active and doomed states of the object, and of those below it, up to date. Where `changed` is given,
    /// the components of each object whose state changed are added to it.
    void updateStates(Components* changed, bool throughWholeTree);
    void applyStates(bool throughWholeTree = false);

    std::string name_;
    std::string tag_;
    Layer layer_;
    bool isSwitchedOn_ = true;
    bool isActive_ = false;
    bool isMarked_ = false;
    bool isDoomed_ = false;
    SceneObject* parent_ = nullptr;
    /// Set on the roots of a scene alone.
    LoadedScene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class Test>
Handle<SceneObject> SceneObject::findInTree(const Test& test, Include include) const {
    if (include == Include::Active && !isActive_) {
        return {};
    }
    if (auto& self = const_cast<SceneObject&>(*this); test(self)) {
        return self;
    }
    for (const auto& child : children_) {
        if (auto found = child->findInTree(test, include)) {
            return found;
        }
    }
    return {};
}

template <class T>
Handle<T> SceneObject::add() {
    auto component = Component::make<T>();
    const Handle<T> handle = static_cast<T*>(component.get());
    attach(std::move(component));
    return handle;
}

template <class T>
Handle<T> SceneObject::get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return {};
}

template <class T>
std::vector<Handle<T>> SceneObject::getAll() const {
    std::vector<Handle<T>> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            matches.emplace_back(match);
        }
    }
    return matches;
}

template <class T>
Handle<T> SceneObject::getInTree(Include include) const {
    const auto owner = findInTree([](const SceneObject& object) { return bool(object.get<T>()); }, include);
    return owner ? owner->template get<T>() : nullptr;
}

template <class T>
std::vector<Handle<T>> SceneObject::getAllInTree(Include include) const {
    std::vector<Handle<T>> matches;
    for (const auto& object : tree(include)) {
        for (auto& match : object->getAll<T>()) {
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

template <class T, class Visit>
void SceneObject::visitInTree(const Visit& visit, Include include) const {
    findInTree(
        [&](const SceneObject& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) {
                    visit(*match);
                }
            }
            return false;
        },
        include);
}

template <class T>
Handle<T> SceneObject::getAbove() const {
    const auto own = get<T>();
    return own || !parent_ ? own : parent_->getAbove<T>();
}

} // namespace platform
