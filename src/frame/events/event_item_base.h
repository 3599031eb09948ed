#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// An event command: a component that does one thing when a list, a tap or another command plays it.
class EventItemBase : public Component {
public:
    float WaitTime = 0;
    /// A list does not wait for this; the runner's count, and so a scene change, does.
    float AfterWaitTime = 0;
    bool IsOutPutConsole = false;

    void describe(Fields& fields) override;

    /// The command's body. `target` is the object that carries it, or the tapped control's. It runs on the event
    /// runner, and so goes on even when the command is destroyed.
    virtual Routine play(Handle<SceneObject> target) = 0;

    bool isPlayingEvent() const { return bPlaying; }
    void startPlay() { bPlaying = true; }
    void stopPlay() { bPlaying = false; }

    /// Adds a command that only its adder plays: lists and taps pass it over.
    template <class Command>
    static Handle<Command> addHelper(SceneObject& object) {
        const Handle<Command> helper = object.add<Command>();
        static_cast<EventItemBase&>(*helper).isHelper_ = true;
        return helper;
    }

    /// The commands that a list or a tap starts on that object, in order.
    static std::vector<Handle<EventItemBase>> commandsOn(const SceneObject& object);

private:
    bool bPlaying = false;
    bool isHelper_ = false;
};

/// An object whose preparation takes frames. It calls `pleaseWait` when it is created and `letgo` at the end of its
/// `onStart`; the scene start runs that routine and waits for every such object.
class MainObjBase : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
    virtual Routine onStart();
    /// Called before the scene's own set-up, each time the scene is entered.
    virtual void headSetup() {}
    /// Returns the object to its set-up form.
    virtual void headCleanup() {}

    void pleaseWait() { bSetup = false; }
    void letgo() { bSetup = true; }
    bool isFinishSetup() const { return bSetup; }

private:
    bool bSetup = true;
};

} // namespace casebook
