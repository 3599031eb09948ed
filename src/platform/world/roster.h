#pragma once

#include "platform/base/per_run.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

/// The enabled components of a class that the platform visits every frame, in the order they were enabled. The class
/// joins in `enabled()` and leaves in `disabled()`. A loop that calls the game's code must go over a copy.
///
/// Those that leave are taken out together at the next look or join, so that the time a scene takes to leave grows with
/// its size and not with its square.
template <class T>
class Roster {
public:
    static void join(T& member) {
        Roster& roster = perRun<Roster>();
        // The member may have left before, or another one at the same address.
        if (!roster.leaving_.empty()) {
            roster.closeRanks();
        }
        roster.members_.push_back(&member);
        ++roster.changes_;
    }
    static void leave(T& member) {
        Roster& roster = perRun<Roster>();
        roster.leaving_.push_back(&member);
        ++roster.changes_;
    }
    /// How often a member has joined or left in this run.
    static std::uint64_t changes() { return perRun<Roster>().changes_; }
    static const std::vector<T*>& members() {
        Roster& roster = perRun<Roster>();
        if (!roster.leaving_.empty()) {
            roster.closeRanks();
        }
        return roster.members_;
    }

private:
    void closeRanks() {
        std::ranges::sort(leaving_);
        std::erase_if(members_, [this](T* member) { return std::ranges::binary_search(leaving_, member); });
        leaving_.clear();
    }

    std::vector<T*> members_;
    std::vector<T*> leaving_;
    std::uint64_t changes_ = 0;
};

} // namespace platform
