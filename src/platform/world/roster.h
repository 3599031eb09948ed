#pragma once

#include "platform/base/per_run.h"

#include <vector>

namespace platform {

/// The enabled components of a class that the platform visits every frame, in the order they were enabled. The class
/// joins in `enabled()` and leaves in `disabled()`. A loop that calls the game's code must go over a copy.
template <class T>
class Roster {
public:
    static void join(T& member) { perRun<Roster>().members_.push_back(&member); }
    static void leave(T& member) { std::erase(perRun<Roster>().members_, &member); }
    static const std::vector<T*>& members() { return perRun<Roster>().members_; }

private:
    std::vector<T*> members_;
};

} // namespace platform
