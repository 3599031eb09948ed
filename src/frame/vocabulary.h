#pragma once

// The platform's words that the game uses all the time. Its other names are written with their namespace.

#include "platform/base/per_run.h"
#include "platform/scenes/fields.h"
#include "platform/world/clock.h"
#include "platform/world/search.h"

namespace casebook {

using platform::Component;
using platform::ContentError;
using platform::Fields;
using platform::Handle;
using platform::Include;
using platform::SceneObject;

using platform::findComponent;
using platform::findComponents;
using platform::findObject;

using platform::nextFrame;
using platform::Routine;
using platform::Task;
using platform::until;
using platform::waitSeconds;

using platform::format;
using platform::frameClock;
using platform::perRun;
using platform::Vec2;
using platform::Vec3;

/// Scene objects whose commands are played one object after another.
using EventList = std::vector<Handle<SceneObject>>;

/// Does something when a routine ends, however it ends. The action must test a handle before it uses it.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally() { action_(); }

private:
    Action action_;
};

/// Adds one to a counter for as long as it lives.
class [[nodiscard]] Counted {
public:
    explicit Counted(int& counter) : counter_(counter) { ++counter_; }
    Counted(const Counted&) = delete;
    ~Counted() { --counter_; }

private:
    int& counter_;
};

} // namespace casebook
