#pragma once

#include "platform/base/pointer_list.h"
#include "platform/base/text_map.h"
#include "platform/world/scene_object.h"

#include <list>
#include <typeinfo>

namespace platform {

struct LoadedScene {
    std::string name;
    std::vector<std::shared_ptr<SceneObject>> roots;
};

/// Owns every object of a run, indexes them, and takes their components through their life cycle. The game reaches it
/// through objects, components, "search.h" and "scene_loader.h".
///
/// What is gone keeps its memory until the end of the frame, so a pointer lasts through the step that took it.
class World {
public:
    using Objects = std::vector<std::shared_ptr<SceneObject>>;
    using ClassTest = bool (*)(Component&);

    World();

    std::list<LoadedScene>& scenes() { return scenes_; }
    /// The scene that was last loaded as a whole.
    LoadedScene& mainScene() { return scenes_.front(); }
    /// Holds what is kept across loads. It is not one of `scenes()`.
    LoadedScene& keptScene() { return kept_; }

    /// Brings drafts into the world and creates the active ones, in order, parents first.
    void adopt(const Objects& roots, LoadedScene& scene);
    /// Destroys the objects of a scene at once.
    void clear(LoadedScene& scene);
    /// Destroys all that is not kept across loads, and leaves an empty main scene.
    void clearScenes();
    /// Ends every routine and destroys everything.
    void shutDown();

    // The searches see active objects only, the oldest first.
    SceneObject* findByName(std::string_view name) const;
    std::vector<SceneObject*> findAllByName(std::string_view name) const;
    std::vector<SceneObject*> findByTag(std::string_view tag) const;
    std::vector<Component*> findByClass(ClassTest isWanted) const;
    size_t objectCount() const { return objectCount_; }

    // The parts of a frame that belong to components.
    void reportBackground(bool isInBackground);
    void runFirstRuns();
    void runFixedSteps();
    void runEveryFrame();
    void runLateFrame();
    void removeDestroyed();
    void runGuiPass();

private:
    friend class Component;
    friend class SceneObject;

    using Components = std::vector<Component*>;
    using Index = TextMap<PointerList<SceneObject>>;

    void addRoot(std::shared_ptr<SceneObject> root, LoadedScene& scene);
    void enrol(SceneObject& object);
    void enrol(Component& component);
    void list(SceneObject& object);
    void unlist(SceneObject& object);

    void callDueHooks(Component& component);
    void runStep(Components& components, Component::Step step, void (Component::*hook)());

    void destroyAtEndOfFrame(SceneObject& object) { markedObjects_.emplace_back(object); }
    void destroyAtEndOfFrame(Component& component) { markedComponents_.emplace_back(component); }
    void destroyNow(const std::vector<SceneObject*>& objects);
    bool takeLeave(Component& component);
    void bury(std::shared_ptr<SceneObject> object);
    void unlistBuried();
    void bury(std::shared_ptr<Component> component);
    void releaseBuried();

    std::list<LoadedScene> scenes_;
    LoadedScene kept_;

    std::uint64_t lastSerial_ = 0;
    size_t objectCount_ = 0;
    Index byName_;
    Index byTag_;
    std::unordered_map<const std::type_info*, Components> byClass_;

    Components awaitingFirstRun_;
    Components fixedStep_;
    Components everyFrame_;
    Components lateFrame_;
    Components guiPass_;

    std::vector<Handle<SceneObject>> markedObjects_;
    std::vector<Handle<Component>> markedComponents_;
    std::vector<std::shared_ptr<Entity>> buried_;
    /// Buried objects that the indexes still hold.
    std::vector<SceneObject*> unlisting_;
};

World& world();

} // namespace platform
