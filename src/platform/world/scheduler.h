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
    void stopAll();

    /// Resumes the routines that are due, in the order they were started.
    void resumeDue();

    /// For each running routine a line with its host and the place where it waits.
    std::vector<std::string> describeRunning() const;

private:
    bool isDue(TaskState& task, double gameTime);
    bool testCondition(TaskState& task);
    void resume(TaskState& task, std::uint64_t frame);
    void resumeReleased(std::uint64_t frame);
    void finish(TaskState& task);
    void end(TaskState& task);
    void leaveHost(TaskState& task);

    /// Ended tasks stay until the end of `resumeDue`, so references to them last through any step.
    std::vector<std::shared_ptr<TaskState>> tasks_;
    bool hasEndedTasks_ = false;
    /// Those whose awaited routine has ended, the next to resume at the back.
    std::vector<std::shared_ptr<TaskState>> released_;
};

Scheduler& scheduler();

} // namespace platform
