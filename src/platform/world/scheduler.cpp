#include "platform/world/scheduler.h"

#include "platform/base/per_run.h"
#include "platform/base/report.h"
#include "platform/world/clock.h"
#include "platform/world/component.h"

namespace platform {
namespace {

using Wait = TaskState::Wait;

std::string describe(const TaskState& task) {
    const std::string host = task.host ? task.host->name() : "a lost host";
    if (task.where.line() == 0) {
        return format("a routine on {}, before its first wait", host);
    }
    const std::string_view file = task.where.file_name();
    return format("{} on {}, waiting at {}:{}", task.where.function_name(), host, file.substr(file.rfind('/') + 1),
                  task.where.line());
}

} // namespace

Task Scheduler::start(Component& host, Routine routine) {
    if (!routine) {
        return {};
    }
    if (!host.isObjectActive()) {
        report(Severity::Warning, "a routine was not started: its host {} is inactive", host.name());
        return {};
    }
    const auto task = tasks_.emplace_back(std::make_shared<TaskState>());
    routine.frame_.promise().task = task.get();
    task->resumePoint = routine.frame_;
    task->routine = std::move(routine);
    if (!host.isDoomed()) {
        task->host = &host;
        ++host.routineCount_;
    } else {
        // It runs to its first wait, and ends there.
        task->isEnding = true;
    }
    resume(*task, frameClock().frame());
    return Task(task);
}

void Scheduler::stop(TaskState& task) {
    if (task.isInMidStep) {
        leaveHost(task);
    } else if (task.wait != Wait::Ended) {
        end(task);
    }
}

void Scheduler::stopAllOn(const Component& host) {
    for (size_t i = 0, count = tasks_.size(); i < count && host.routineCount_ > 0; ++i) {
        if (tasks_[i]->host == &host) {
            stop(*tasks_[i]);
        }
    }
}

void Scheduler::stopAll() {
    // By index: the locals of a routine may start others as they go.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        stop(*tasks_[i]);
    }
    released_.clear();
}

void Scheduler::resumeDue() {
    const std::uint64_t frame = frameClock().frame();
    const double gameTime = frameClock().gameTime();
    resumeReleased(frame);
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        TaskState& task = *tasks_[i];
        if (task.lastFrame != frame && isDue(task, gameTime)) {
            resume(task, frame);
        }
        if (!released_.empty()) {
            resumeReleased(frame);
        }
    }
    if (std::exchange(hasEndedTasks_, false)) {
        std::erase_if(tasks_, [](const auto& task) { return task->wait == Wait::Ended; });
    }
}

std::vector<std::string> Scheduler::describeRunning() const {
    std::vector<std::string> lines;
    for (const auto& task : tasks_) {
        if (task->wait != Wait::Ended) {
            lines.push_back(describe(*task));
        }
    }
    return lines;
}

inline bool Scheduler::isDue(TaskState& task, double gameTime) {
    return task.wait == Wait::Frame || (task.wait == Wait::Time && gameTime >= task.dueTime) ||
           (task.wait == Wait::Condition && testCondition(task));
}

/// A condition is its routine's own code: it may use an empty handle, or stop that routine.
bool Scheduler::testCondition(TaskState& task) {
    bool holds = false;
    task.isInMidStep = true;
    try {
        holds = task.condition(task.conditionAwaiter);
    } catch (...) {
        task.routine.frame_.promise().error = std::current_exception();
    }
    task.isInMidStep = false;
    if (task.routine.frame_.promise().error || (!holds && !task.host)) {
        finish(task);
    }
    return holds;
}

inline void Scheduler::resume(TaskState& task, std::uint64_t frame) {
    task.lastFrame = frame;
    task.isInMidStep = true;
    task.resumePoint.resume();
    task.isInMidStep = false;
    if (task.isEnding) [[unlikely]] {
        finish(task);
    }
}

void Scheduler::resumeReleased(std::uint64_t frame) {
    while (!released_.empty()) {
        const auto task = std::move(released_.back());
        released_.pop_back();
        if (task->wait == Wait::Task) {
            resume(*task, frame);
        }
    }
}

/// An empty handle ends here. Any other error is the whole program's, and travels on.
void Scheduler::finish(TaskState& task) {
    const std::exception_ptr error = task.routine.frame_.promise().error;
    const std::string culprit = error ? describe(task) : std::string();
    end(task);
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const EmptyHandle& fault) {
        report(Severity::Fault, "{}, which ended {}", fault.what(), culprit);
    }
}

void Scheduler::end(TaskState& task) {
    leaveHost(task);
    task.wait = Wait::Ended;
    hasEndedTasks_ = true;
    task.routine = {};
    released_.insert(released_.end(), task.awaiters.rbegin(), task.awaiters.rend());
    task.awaiters.clear();
}

void Scheduler::leaveHost(TaskState& task) {
    task.isEnding = true;
    if (Component* host = std::exchange(task.host, nullptr)) {
        --host->routineCount_;
    }
}

Scheduler& scheduler() {
    return perRun<Scheduler>();
}

} // namespace platform
