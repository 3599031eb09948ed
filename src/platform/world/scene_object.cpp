/*
 * Keeps the tree of scene objects and the states that flow down it. Parents own their children and
 * a scene owns its roots, so a move detaches the object from one owner and hands it to the next.
 * Changes to switches, marks or parents end in `applyStates`, which first settles the states of
 * the tree and then lets the world call the hooks that have come due.
 */
#include "platform/world/scene_object.h"

#include "platform/base/per_run.h"
#include "platform/base/report.h"
#include "platform/world/world.h"

#include <algorithm>

namespace platform {
namespace {

struct ParentChanges {
    std::uint64_t count = 0;
};

} // namespace

Handle<SceneObject> SceneObject::create(std::string name) {
    const auto object = std::make_shared<SceneObject>(std::move(name));
    world().adopt({object}, world().mainScene());
    return object.get();
}

void SceneObject::setName(std::string name) {
    world().unlist(*this);
    name_ = std::move(name);
    world().list(*this);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void SceneObject::setTag(std::string tag) {
    world().unlist(*this);
    tag_ = std::move(tag);
    world().list(*this);
}

void SceneObject::setActive(bool isOn) {
    isSwitchedOn_ = isOn;
    applyStates();
}

void SceneObject::setActiveWithChildren(bool isOn) {
    setSwitches(isOn);
    applyStates(true);
}

void SceneObject::destroy() {
    // Setting the mark in the test makes a second call do nothing, so the object is handed to the
    // world once.
    if (!isGone() && !std::exchange(isMarked_, true)) {
        world().destroyAtEndOfFrame(*this);
        applyStates();
    }
}

void SceneObject::keepAcrossLoads() {
    if (!isGone()) {
        placeBelow(nullptr, true);
        world().addRoot(detach(), world().keptScene());
        applyStates();
    }
}

void SceneObject::setParent(const Handle<SceneObject>& parent, KeepPose keep) {
    if (isGone() || parent.get() == parent_) {
        return;
    }
    // A loop of parents would leave `path`, `scene` and `isWithin` recursing without end.
    if (parent && parent->isWithin(*this)) {
        report(Severity::Error, "{} cannot be put below itself", path());
        return;
    }
    placeBelow(parent.get(), keep == KeepPose::World);
    if (parent) {
        parent->children_.push_back(detach());
        parent_ = parent.get();
    } else {
        // Must be read before `detach`, which clears both the parent and the scene that it is
        // found through.
        LoadedScene& home = *scene();
        world().addRoot(detach(), home);
    }
    applyStates();
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::children() const {
    std::vector<Handle<SceneObject>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) {
        handles.emplace_back(child.get());
    }
    return handles;
}

Handle<SceneObject> SceneObject::child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Without a slash this compares the whole path. Among children of equal name the first one
        // decides: if "a/b" is not found below it, a later "a" is not tried.
        if (child->name_ == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->child(path.substr(slash + 1));
        }
    }
    return {};
}

std::vector<Handle<SceneObject>> SceneObject::tree(Include include) const {
    std::vector<Handle<SceneObject>> objects;
    const auto collect = [&](SceneObject& object) {
        objects.emplace_back(object);
        return false;
    };
    findInTree(collect, include);
    return objects;
}

void SceneObject::send(std::string_view operation) const {
    // Goes by index and reads the size each time, since an operation may attach a component and so
    // move the vector's memory.
    for (size_t i = 0; i < components_.size(); ++i) {
        components_[i]->receive(operation);
    }
}

void SceneObject::attach(std::shared_ptr<Component> component) {
    if (isGone()) {
        EmptyHandle::raise(typeName<SceneObject>());
    }
    component->object_ = this;
    Component& added = *components_.emplace_back(std::move(component));
    // A component of a draft is only stored here, as there is no scene yet to enrol it for.
    if (scene()) {
        world().enrol(added);
        world().callDueHooks(added);
    }
}

void SceneObject::attach(std::shared_ptr<SceneObject> draft) {
    draft->parent_ = this;
    draft->placeBelow(this, false);
    children_.push_back(std::move(draft));
}

std::uint64_t SceneObject::parentChanges() {
    return perRun<ParentChanges>().count;
}

/// Takes it out of its parent or its scene, and hands over its ownership.
std::shared_ptr<SceneObject> SceneObject::detach() {
    ++perRun<ParentChanges>().count;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    // From the back, which is the order in which a scene is cleared.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& s) { return s.get() == this; });
    auto self = std::move(*place);
    // The base of a reverse iterator lies one element further on, so the step by one makes it
    // point at the object itself. The slot is already empty, and `self` keeps the object alive.
    siblings.erase(std::next(place).base());
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void SceneObject::setSwitches(bool isOn) {
    isSwitchedOn_ = isOn;
    for (const auto& child : children_) {
        child->setSwitches(isOn);
    }
}

// Reads the parent's stored states, so a parent must be settled before its children. With the
// parent off, a child whose own switch is on stays inactive, and turns active when the parent
// does.
void SceneObject::updateStates(Components* changed, bool throughWholeTree) {
    const bool isActive = isSwitchedOn_ && (parent_ ? parent_->isActive_ : scene_ != nullptr);
    const bool isDoomed = isMarked_ || (parent_ && parent_->isDoomed_);
    const bool hasChanged = isActive != isActive_ || isDoomed != isDoomed_;
    isActive_ = isActive;
    isDoomed_ = isDoomed;
    if (hasChanged && changed != nullptr) {
        for (const auto& component : components_) {
            changed->push_back(component.get());
        }
    }
    // Where nothing changed here, the children's states still hold and the walk stops. That fails
    // when switches further down were set as well, as in `setActiveWithChildren`, which therefore
    // asks for the whole tree.
    if (hasChanged || throughWholeTree) {
        for (const auto& child : children_) {
            child->updateStates(changed, throughWholeTree);
        }
    }
}

/// The whole tree takes its new state first, so that no hook sees it half changed.
void SceneObject::applyStates(bool throughWholeTree) {
    Components changed;
    updateStates(&changed, throughWholeTree);
    for (Component* component : changed) {
        world().callDueHooks(*component);
    }
}

} // namespace platform
