/*
 * Keeps started routines as tasks, whose slot indexes two parallel lists, and resumes the due ones
 * in a round over them. `step_` and the copies of it on the stack tell which tasks are in
 * mid-step. A task stopped in mid-step is only marked, and whoever resumed it finishes it once
 * control is back; any other ends at once. An ended task leaves a null resume point, so slots hold
 * still until `closeRanks`, and its awaiters go to `released_`, from where `resumeReleased` takes
 * them.
 */
#include "platform/world/scheduler.h"

#include "platform/base/per_run.h"
#include "platform/base/report.h"
#include "platform/world/clock.h"
#include "platform/world/component.h"

namespace platform {
namespace {

std::string describe(const TaskState& task, const std::source_location& where) {
    const std::string host = task.host ? task.host->name() : "a lost host";
    if (where.line() == 0) {
        return format("a routine on {}, before its first wait", host);
    }
    const std::string_view file = where.file_name();
    // Keeps what follows the last slash: `world/door.cpp` becomes `door.cpp`. With no slash, `npos
    // + 1` wraps to 0 and the whole name stays.
    return format("{} on {}, waiting at {}:{}", where.function_name(), host, file.substr(file.rfind('/') + 1),
                  where.line());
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
    const auto task = std::make_shared<TaskState>();
    Routine::promise_type& promise = routine.frame_.promise();
    // A plain pointer, since the task owns the routine; a shared one would close a cycle.
    promise.task = task.get();
    task->slot = tasks_.size();
    tasks_.push_back(task);
    resumePoints_.push_back(routine.frame_);
    task->routine = std::move(routine);
    // On a doomed host it runs to its first wait, and ends there.
    const bool isDoomed = host.isDoomed();
    if (!isDoomed) {
        task->host = &host;
        ++host.routineCount_;
    }
    resume(task->slot, isDoomed);
    holdUntilNextFrame(task, frameClock().frame());
    return Task(task);
}

// A frame that is still executing cannot be destroyed, so a task in mid-step only loses its host
// and is marked; it runs on to its next wait or its end.
void Scheduler::stop(TaskState& task) {
    if (stepOf(task)) {
        leaveHost(task);
    } else if (!task.hasEnded) {
        end(task);
    }
}

void Scheduler::stopAllOn(const Component& host) {
    for (std::size_t i = 0, count = tasks_.size(); i < count && host.routineCount_ > 0; ++i) {
        if (tasks_[i]->host == &host) {
            stop(*tasks_[i]);
        }
    }
}

void Scheduler::stopAllOnDoomed() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (const Component* host = tasks_[i]->host; host && host->isDoomed()) {
            stop(*tasks_[i]);
        }
    }
}

void Scheduler::stopAll() {
    // By index: the locals of a routine may start others as they go.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        stop(*tasks_[i]);
    }
    released_.clear();
    step_.care &= ~Step::Releases;
    held_.clear();
}

void Scheduler::resumeDue() {
    const std::uint64_t frame = frameClock().frame();
    const double gameTime = frameClock().gameTime();
    releaseHeld(frame);
    resumeReleased(frame);
    // By index: what a step starts waits behind the last, for the next frame. A step from here is never within another.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // A copy, since a step that starts a routine may reallocate the list.
        const Routine::Frame point = resumePoints_[i];
        if (!point) {
            continue;
        }
        const Routine::promise_type& waiting = point.promise();
        // A time wait is due at its exact time or later: with `dueTime` 2.0, a round at 1.9 passes
        // it by and one at 2.0 resumes it.
        if (waiting.wait == Wait::Frame || (waiting.wait == Wait::Time && gameTime >= waiting.dueTime)) [[likely]] {
            step_.slot = i;
            point.resume();
            step_.slot = Step::none;
        } else if (bool isEnding = false; waiting.wait == Wait::Condition && testCondition(i, isEnding)) {
            resume(i, isEnding);
        } else {
            continue;
        }
        if (step_.care != 0) [[unlikely]] {
            afterStep(i, frame);
        }
    }
    if (std::exchange(hasEndedTasks_, false)) {
        closeRanks();
    }
}

std::vector<std::string> Scheduler::describeRunning() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (resumePoints_[i]) {
            lines.push_back(describe(*tasks_[i], resumePoints_[i].promise().where));
        }
    }
    return lines;
}

void Scheduler::moveResumePoint(TaskState& task, Routine::Frame frame) noexcept {
    // The slot of an ended task must stay null, and after `closeRanks` it may belong to another
    // task.
    if (!task.hasEnded) {
        resumePoints_[task.slot] = frame;
    }
}

void Scheduler::noteEnd(TaskState& task) noexcept {
    if (Step* step = stepOf(task)) {
        step->care |= Step::Ends;
    }
}

/// A condition is its routine's own code: it may use an empty handle, or stop that routine.
bool Scheduler::testCondition(std::size_t slot, bool& isEnding) {
    TaskState& task = *tasks_[slot];
    ConditionTest& condition = *resumePoints_[slot].promise().condition;
    std::exception_ptr& error = task.routine.frame_.promise().error;
    bool holds = false;
    // The test gets a step of its own, so a condition that stops its routine only marks it, and
    // the frame outlives the test.
    Step outer = std::exchange(step_, {slot, 0, &outer});
    try {
        holds = condition.holds(condition);
    } catch (...) {
        error = std::current_exception();
    }
    isEnding = (std::exchange(step_, outer).care & Step::Ends) != 0;
    // A condition that holds although it stopped its routine still gives it one last step, after
    // which `resume` ends it.
    if (error || (!holds && isEnding)) {
        finish(task);
        return false;
    }
    return holds;
}

void Scheduler::resume(std::size_t slot, bool isEnding) {
    Step outer = std::exchange(step_, {slot, std::uint8_t(isEnding ? Step::Ends : 0), &outer});
    resumePoints_[slot].resume();
    if (std::exchange(step_, outer).care & Step::Ends) {
        finish(*tasks_[slot]);
    }
}

/// For a step of `resumeDue`'s round that has ended its task, or another.
void Scheduler::afterStep(std::size_t slot, std::uint64_t frame) {
    // Cleared before `finish`, which may set `Releases` anew. An `Ends` left over would end the
    // next task of the round.
    if (std::exchange(step_.care, 0) & Step::Ends) {
        finish(*tasks_[slot]);
    }
    resumeReleased(frame);
}

/// For one resumed outside the round of `resumeDue`, which may yet come to it in this frame.
void Scheduler::holdUntilNextFrame(const std::shared_ptr<TaskState>& task, std::uint64_t frame) {
    if (!task->hasEnded) {
        Routine::promise_type& waiting = resumePoints_[task->slot].promise();
        // `Held` matches no case of the round, and `heldWait` keeps the real wait for
        // `releaseHeld`.
        waiting.heldWait = std::exchange(waiting.wait, Wait::Held);
        held_.push_back({task, frame});
    }
}

/// Those held in an earlier frame may now resume.
void Scheduler::releaseHeld(std::uint64_t frame) {
    std::erase_if(held_, [&](const Held& held) {
        if (held.frame == frame) {
            return false;
        }
        if (!held.task->hasEnded) {
            Routine::promise_type& waiting = resumePoints_[held.task->slot].promise();
            // A task held twice in one frame has two entries; the first restores the wait and the
            // second finds nothing to do.
            if (waiting.wait == Wait::Held) {
                waiting.wait = waiting.heldWait;
            }
        }
        return true;
    });
}

void Scheduler::resumeReleased(std::uint64_t frame) {
    while (!released_.empty()) {
        const auto task = std::move(released_.back());
        released_.pop_back();
        if (task->hasEnded) {
            continue;
        }
        const Routine::promise_type& waiting = resumePoints_[task->slot].promise();
        if ((waiting.wait == Wait::Held ? waiting.heldWait : waiting.wait) == Wait::Task) {
            resume(task->slot);
            holdUntilNextFrame(task, frame);
        }
    }
    step_.care &= ~Step::Releases;
}

Scheduler::Step* Scheduler::stepOf(const TaskState& task) {
    Step* step = &step_;
    while (step && (step->slot == Step::none || tasks_[step->slot].get() != &task)) {
        step = step->outer;
    }
    return step;
}

/// An empty handle ends here. Any other error is the whole program's, and travels on.
void Scheduler::finish(TaskState& task) {
    // Both are taken before `end`, which destroys the frame that holds the error and clears the
    // host and resume point that `describe` reads.
    const std::exception_ptr error = task.routine.frame_.promise().error;
    const std::string culprit = error ? describe(task, resumePoints_[task.slot].promise().where) : std::string();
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
    // Set before the routine is destroyed: the destructors of its locals may call back, and `stop`
    // must then find the task ended.
    task.hasEnded = true;
    resumePoints_[task.slot] = {};
    hasEndedTasks_ = true;
    task.routine = {};
    if (!task.awaiters.empty()) {
        // Reversed, because the back is resumed first: awaiters A, B are stored as B, A. If A then
        // ends and releases C, C comes before B.
        released_.insert(released_.end(), task.awaiters.rbegin(), task.awaiters.rend());
        task.awaiters.clear();
        Step* outermost = &step_;
        while (outermost->outer) {
            outermost = outermost->outer;
        }
        outermost->care |= Step::Releases;
    }
}

void Scheduler::leaveHost(TaskState& task) {
    if (Step* step = stepOf(task)) {
        step->care |= Step::Ends;
    }
    // A task stopped in mid-step comes here again from `end`; the null host keeps the count from
    // falling twice.
    if (Component* host = std::exchange(task.host, nullptr)) {
        --host->routineCount_;
    }
}

/// Moves the running tasks up over the ended ones, keeping their order.
void Scheduler::closeRanks() {
    std::size_t kept = 0;
    // With slots A, ended, C, the last moves from 2 to 1 and both lists shrink to 2.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (resumePoints_[i]) {
            if (kept != i) {
                resumePoints_[kept] = resumePoints_[i];
                tasks_[kept] = std::move(tasks_[i]);
                tasks_[kept]->slot = kept;
            }
            ++kept;
        }
    }
    resumePoints_.resize(kept);
    tasks_.resize(kept);
}

Scheduler& scheduler() {
    return perRun<Scheduler>();
}

} // namespace platform
