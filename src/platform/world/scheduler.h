#pragma once

#include "platform/world/routine.h"

#include <string>

namespace platform {

/// Runs the started routines. The game reaches it through `Component::start` and `Task`.
class Scheduler {
public:
    Task start(Component& host, Routine routine);
    void stop(TaskState& task);
    void stopAllOn(const Component& host);
    /// Stops those whose host has been told to go.
    void stopAllOnDoomed();
    void stopAll();

    /// Resumes the routines that are due, in the order they were started.
    void resumeDue();

    /// For each running routine a line with its host and the place where it waits.
    std::vector<std::string> describeRunning() const;

    /// Makes FRAME the routine of the task that the next resume goes to.
    void moveResumePoint(TaskState& task, Routine::Frame frame) noexcept;
    /// The task's outermost routine has run to its end: the step that is running is its last.
    void noteEnd(TaskState& task) noexcept;

private:
    using Wait = Routine::promise_type::Wait;

    /// A task in mid-step. Steps nest when a routine starts another: the outer ones wait on the stack, and the
    /// outermost of them stands for the time between steps.
    struct Step {
        static constexpr std::size_t none = -1;
        /// What must follow the step.
        enum Care : std::uint8_t {
            /// Its routine has run to its end or lost its host: this step is its last.
            Ends = 1,
            /// A task has ended and released its awaiters. Only the outermost step is told.
            Releases = 2,
        };

        std::size_t slot = none;
        std::uint8_t care = 0;
        Step* outer = nullptr;
    };

    bool testCondition(std::size_t slot, bool& isEnding);
    void resume(std::size_t slot, bool isEnding = false);
    void afterStep(std::size_t slot, std::uint64_t frame);
    void holdUntilNextFrame(const std::shared_ptr<TaskState>& task, std::uint64_t frame);
    void releaseHeld(std::uint64_t frame);
    void resumeReleased(std::uint64_t frame);
    Step* stepOf(const TaskState& task);
    void finish(TaskState& task);
    void end(TaskState& task);
    void leaveHost(TaskState& task);
    void closeRanks();

    /// In the order the tasks were started. Ended tasks stay until the end of `resumeDue`, so references to them last
    /// through any step. A task's place in the list is its slot.
    std::vector<std::shared_ptr<TaskState>> tasks_;
    /// The innermost routine of each task, alone, for the round of `resumeDue` to walk; null once the task has ended.
    std::vector<Routine::Frame> resumePoints_;
    bool hasEndedTasks_ = false;
    /// The innermost step; none between steps.
    Step step_;
    struct Held {
        std::shared_ptr<TaskState> task;
        std::uint64_t frame;
    };
    std::vector<Held> held_;
    /// Those whose awaited routine has ended, the next to resume at the back.
    std::vector<std::shared_ptr<TaskState>> released_;
};

Scheduler& scheduler();

} // namespace platform
