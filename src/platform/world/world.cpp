#include "platform/world/world.h"

#include "platform/base/per_run.h"
#include "platform/world/clock.h"
#include "platform/world/contain_faults.h"
#include "platform/world/scheduler.h"

#include <algorithm>

namespace platform {
namespace {

void call(Component& component, void (Component::*hook)()) {
    containFaults(component, [&] { (component.*hook)(); });
}

} // namespace

World::World() : scenes_(1) {}

World& world() {
    return perRun<World>();
}

// Entering the world

void World::adopt(const Objects& roots, LoadedScene& scene) {
    Components activated;
    for (const auto& root : roots) {
        addRoot(root, scene);
        enrol(*root);
        root->updateStates(&activated, false);
    }
    for (Component* component : activated) {
        callDueHooks(*component);
    }
}

void World::addRoot(std::shared_ptr<SceneObject> root, LoadedScene& scene) {
    root->scene_ = &scene;
    scene.roots.push_back(std::move(root));
}

void World::enrol(SceneObject& object) {
    object.serial_ = ++lastSerial_;
    ++objectCount_;
    list(object);
    for (const auto& component : object.components_) {
        enrol(*component);
    }
    for (const auto& child : object.children_) {
        enrol(*child);
    }
}

void World::enrol(Component& component) {
    component.serial_ = ++lastSerial_;
    byClass_[&typeid(component)].push_back(&component);
}

// Searching

void World::list(SceneObject& object) {
    const auto addTo = [&](Index& index, const std::string& key) {
        if (!key.empty() && object.serial_ != 0 && !object.isGone()) {
            auto& objects = index[key];
            objects.insert(std::ranges::upper_bound(objects, object.serial_, {}, &Entity::serial_), &object);
        }
    };
    addTo(byName_, object.name_);
    addTo(byTag_, object.tag_);
}

void World::unlist(SceneObject& object) {
    const auto removeFrom = [&](Index& index, const std::string& key) {
        if (key.empty()) {
            return;
        }
        const auto entry = index.find(key);
        const auto isThisOne = [&](const SceneObject* listed) { return listed == &object; };
        if (entry != index.end() && entry->second.eraseIf(isThisOne) > 0 && entry->second.empty()) {
            index.erase(entry);
        }
    };
    removeFrom(byName_, object.name_);
    removeFrom(byTag_, object.tag_);
}

SceneObject* World::findByName(std::string_view name) const {
    const auto entry = byName_.find(name);
    if (entry == byName_.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(entry->second, &SceneObject::isActive);
    return found == entry->second.end() ? nullptr : *found;
}

namespace {

std::vector<SceneObject*> activeIn(const TextMap<PointerList<SceneObject>>& index, std::string_view key) {
    std::vector<SceneObject*> found;
    if (const auto entry = index.find(key); entry != index.end()) {
        std::ranges::copy_if(entry->second, std::back_inserter(found), &SceneObject::isActive);
    }
    return found;
}

} // namespace

std::vector<SceneObject*> World::findAllByName(std::string_view name) const {
    return activeIn(byName_, name);
}

std::vector<SceneObject*> World::findByTag(std::string_view tag) const {
    return activeIn(byTag_, tag);
}

std::vector<Component*> World::findByClass(ClassTest isWanted) const {
    Components found;
    for (const auto& [type, components] : byClass_) {
        if (!components.empty() && isWanted(*components.front())) {
            std::ranges::copy_if(components, std::back_inserter(found), &Component::isObjectActive);
        }
    }
    std::ranges::sort(found, {}, &Entity::serial_);
    return found;
}

// Hooks and steps

/// Compares what the component was last told with what is so now. A hook may have changed things again, and a nested
/// call may have told it already, so every test is made afresh.
void World::callDueHooks(Component& component) {
    if (!component.isObjectActive() || component.isDoomed()) {
        component.stopAllRoutines();
    }
    if (!component.wasCreated_ && component.isObjectActive() && !component.isLeaving_) {
        component.wasCreated_ = true;
        call(component, &Component::created);
    }
    const bool isOn = component.wasCreated_ && component.isActiveAndEnabled() && !component.isLeaving_;
    if (std::exchange(component.wasEnabled_, isOn) == isOn) {
        return;
    }
    if (isOn && !component.hadFirstRun_) {
        awaitingFirstRun_.push_back(&component);
    }
    call(component, isOn ? &Component::enabled : &Component::disabled);
}

void World::reportBackground(bool isInBackground) {
    for (Component* component : findByClass([](Component&) { return true; })) {
        if (component->wasEnabled_ && !component->isDoomed()) {
            call(*component, isInBackground ? &Component::wentToBackground : &Component::cameToForeground);
        }
    }
}

void World::runFirstRuns() {
    // By index: a first run may activate further components, which get theirs in this frame too.
    for (size_t i = 0; i < awaitingFirstRun_.size(); ++i) {
        Component& component = *awaitingFirstRun_[i];
        if (!component.wasEnabled_ || component.isDoomed() || std::exchange(component.hadFirstRun_, true)) {
            continue;
        }
        for (Components* steps : {&fixedStep_, &everyFrame_, &lateFrame_, &guiPass_}) {
            steps->push_back(&component);
        }
        containFaults(component, [&] { component.start(component.firstRun()); });
    }
    // One that is doomed may yet be moved out from under its doomed ancestor.
    std::erase_if(awaitingFirstRun_, [](Component* waiting) { return waiting->hadFirstRun_ || !waiting->wasEnabled_; });
}

void World::runFixedSteps() {
    while (frameClock().takeFixedStep()) {
        runStep(fixedStep_, Component::FixedStep, &Component::fixedStep);
    }
}

void World::runEveryFrame() {
    runStep(everyFrame_, Component::EveryFrame, &Component::everyFrame);
}

void World::runLateFrame() {
    runStep(lateFrame_, Component::LateFrame, &Component::lateFrame);
}

void World::runGuiPass() {
    runStep(guiPass_, Component::GuiPass, &Component::guiPass);
}

void World::runStep(Components& components, Component::Step step, void (Component::*hook)()) {
    for (Component* component : components) {
        if (component->wasEnabled_ && !component->isDoomed()) {
            call(*component, hook);
        }
    }
    std::erase_if(components, [step](Component* component) { return !(component->steps_ & step); });
}

// Leaving the world

void World::removeDestroyed() {
    while (!markedObjects_.empty() || !markedComponents_.empty()) {
        std::vector<SceneObject*> objects;
        for (const auto& marked : std::exchange(markedObjects_, {})) {
            if (marked) {
                objects.push_back(marked.get());
            }
        }
        destroyNow(objects);
        for (const auto& marked : std::exchange(markedComponents_, {})) {
            if (marked) {
                takeLeave(*marked);
            }
            // Its hooks may have unloaded its scene.
            if (marked) {
                std::shared_ptr<Component> component = marked.pin();
                std::erase(component->object_->components_, component);
                bury(std::move(component));
            }
        }
    }
    releaseBuried();
}

void World::clear(LoadedScene& scene) {
    while (!scene.roots.empty()) {
        std::vector<SceneObject*> roots;
        roots.reserve(scene.roots.size());
        for (const auto& root : scene.roots) {
            roots.push_back(root.get());
        }
        // They are marked together and not queued for the end of the frame, since they go here. Marking only ends
        // routines, which the scheduler finds among the few that run, not among all the components that go, and each
        // component hears of its new state when it takes its leave.
        for (SceneObject* root : roots) {
            if (!std::exchange(root->isMarked_, true)) {
                root->updateStates(nullptr, false);
            }
        }
        scheduler().stopAllOnDoomed();
        destroyNow(roots);
    }
}

/// The scenes go as one, since their objects refer to each other.
void World::clearScenes() {
    do {
        for (auto scene = std::next(scenes_.begin()); scene != scenes_.end(); scene = scenes_.erase(scene)) {
            for (auto& root : scene->roots) {
                addRoot(std::move(root), mainScene());
            }
        }
        clear(mainScene());
    } while (scenes_.size() > 1);
}

void World::shutDown() {
    scheduler().stopAll();
    clearScenes();
    clear(kept_);
    removeDestroyed();
}

/// All of them take their leave before any is gone, so their hooks can still reach each other. What a hook buries
/// meanwhile keeps its memory until the end of the frame.
void World::destroyNow(const std::vector<SceneObject*>& objects) {
    // A hook may add components to what is about to go, or move an object below it, so this looks again until no
    // hook has done either.
    Components components;
    for (bool mayHaveMore = true; mayHaveMore;) {
        const std::uint64_t lastSerial = lastSerial_;
        const std::uint64_t parentChanges = SceneObject::parentChanges();
        bool hasToldAny = false;
        // Tree by tree, while each is still in the cache.
        for (const SceneObject* object : objects) {
            if (object->isGone()) {
                continue;
            }
            components.clear();
            object->visitInTree<Component>([&](Component& component) { components.push_back(&component); },
                                           Include::Inactive);
            // One that a hook has moved out from under the doomed objects is no longer doomed.
            for (Component* component : components) {
                hasToldAny |= !component->isGone() && component->isDoomed() && takeLeave(*component);
            }
        }
        mayHaveMore = hasToldAny && (lastSerial_ != lastSerial || SceneObject::parentChanges() != parentChanges);
    }
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!(*object)->isGone()) {
            bury((*object)->detach());
        }
    }
    unlistBuried();
}

/// A few are looked up in the indexes one by one. Many, as when a scene goes, are taken out in one pass over the
/// indexes, which searches for none of them.
void World::unlistBuried() {
    if (unlisting_.size() * 2 < byName_.size()) {
        for (SceneObject* object : unlisting_) {
            unlist(*object);
        }
    } else {
        for (Index* index : {&byName_, &byTag_}) {
            for (auto entry = index->begin(); entry != index->end();) {
                entry->second.eraseIf(std::mem_fn(&Entity::isGone));
                entry = entry->second.empty() ? index->erase(entry) : std::next(entry);
            }
        }
    }
    unlisting_.clear();
}

/// False when the component has taken its leave before.
bool World::takeLeave(Component& component) {
    if (std::exchange(component.isLeaving_, true)) {
        return false;
    }
    callDueHooks(component);
    if (component.wasCreated_) {
        call(component, &Component::destroyed);
    }
    return true;
}

void World::bury(std::shared_ptr<SceneObject> object) {
    unlisting_.push_back(object.get());
    --objectCount_;
    object->leaveWorld();
    object->isActive_ = false;
    object->parent_ = nullptr;
    object->placeBelow(nullptr, false);
    for (auto& component : std::exchange(object->components_, {})) {
        bury(std::move(component));
    }
    for (auto& child : std::exchange(object->children_, {})) {
        bury(std::move(child));
    }
    buried_.push_back(std::move(object));
}

void World::bury(std::shared_ptr<Component> component) {
    component->leaveWorld();
    component->formerOwner_ = component->object_->shared_from_this();
    buried_.push_back(std::move(component));
}

void World::releaseBuried() {
    if (buried_.empty()) {
        return;
    }
    const auto dropGone = [](Components& components) { std::erase_if(components, std::mem_fn(&Entity::isGone)); };
    for (Components* components : {&awaitingFirstRun_, &fixedStep_, &everyFrame_, &lateFrame_, &guiPass_}) {
        dropGone(*components);
    }
    for (auto& [type, components] : byClass_) {
        dropGone(components);
    }
    buried_.clear();
}

} // namespace platform
