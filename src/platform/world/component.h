#pragma once

#include "platform/world/handle.h"
#include "platform/world/routine.h"

#include <string>
#include <string_view>

namespace platform {

class Fields;
class SceneObject;

/// A piece of behaviour on a scene object. Any hook may add, destroy, re-parent and deactivate anything, itself
/// included. Constructors only set defaults: the object is not there yet.
class Component : public Entity {
public:
    using Factory = std::shared_ptr<Component> (*)();

    template <class T>
    static std::shared_ptr<Component> make() {
        // In one block with its count, which a scene that goes then frees at once.
        std::shared_ptr<Component> component = std::make_shared<T>();
        component->factory_ = &make<T>;
        return component;
    }

    /// A new component of the same class, with default fields.
    std::shared_ptr<Component> makeAnother() const { return factory_(); }

    /// Still safe in a routine that has outlived the component: the object is then an inactive, empty shell.
    SceneObject& object() const { return *object_; }
    /// The object's name.
    const std::string& name() const;

    /// The component's own switch. Switched off it gets no steps, but its routines go on.
    bool isEnabled() const { return isSwitchedOn_; }
    void setEnabled(bool isOn);
    bool isActiveAndEnabled() const { return isSwitchedOn_ && isObjectActive(); }

    /// Runs the routine at once to its first wait, with this component as its host. It ends when the host's object
    /// is deactivated or destroyed.
    Task start(Routine routine);
    void stopAllRoutines();

    /// Ends its routines and steps now, and removes it from its object at the end of the frame.
    void destroy();
    /// Whether it, or an object above it, has been told to go.
    bool isDoomed() const;

    /// Lists the editor fields, the base class's first. The list serves reading, checking and cloning.
    virtual void describe(Fields&) {}
    /// Called when a scene file has set every field, before anything is created. Throws `ContentError` to refuse it.
    virtual void afterReading() {}
    /// Answers `SceneObject::send`.
    virtual void receive(std::string_view /*operation*/) {}

protected:
    /// Once, the first time the object is active, when all of its scene file exists.
    virtual void created() {}
    virtual void enabled() {}
    virtual void disabled() {}
    /// Only after `created`. Handles to whatever goes along with it still hold.
    virtual void destroyed() {}

    virtual void wentToBackground() {}
    virtual void cameToForeground() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Step : std::uint8_t { FixedStep = 1, EveryFrame = 2, LateFrame = 4, GuiPass = 8 };

    /// Once, before the first step. The routine runs on this component; `return {}` where none is needed.
    virtual Routine firstRun() { return {}; }

    // A step that is not overridden takes itself off the frame's list, so idle components cost nothing.
    virtual void fixedStep() { steps_ &= ~FixedStep; }
    virtual void everyFrame() { steps_ &= ~EveryFrame; }
    virtual void lateFrame() { steps_ &= ~LateFrame; }
    /// The one place to call the immediate-mode GUI from. Once a frame, after all else.
    virtual void guiPass() { steps_ &= ~GuiPass; }

    bool isObjectActive() const;

    SceneObject* object_ = nullptr;
    /// Set when the object no longer owns the component, so that `object()` never dangles.
    std::shared_ptr<Entity> formerOwner_;
    Factory factory_ = nullptr;
    int routineCount_ = 0;
    std::uint8_t steps_ = FixedStep | EveryFrame | LateFrame | GuiPass;
    bool isSwitchedOn_ = true;
    bool isMarked_ = false;
    bool wasCreated_ = false;
    /// Whether `enabled` was called last, rather than `disabled`.
    bool wasEnabled_ = false;
    bool hadFirstRun_ = false;
    bool isLeaving_ = false;
};

} // namespace platform
