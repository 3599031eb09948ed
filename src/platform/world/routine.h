#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

namespace platform {

class Component;
struct TaskState;

/// An operation that lasts longer than a frame, written as a coroutine. It does nothing until it is
///  - started on a host (`Component::start`), where it runs beside whoever started it, or
///  - awaited as it is, which runs it as a part of the awaiting routine: same host, no frame lost.
///
/// A member routine of a component, or of any class that is shared through `shared_from_this`, keeps its own memory
/// until it ends. Other records must hand copies of what they need to a free routine. Parameters are values.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) {
            frame_.destroy();
        }
    }

    explicit operator bool() const { return bool(frame_); }

    bool await_ready() const { return !frame_; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    promise_type() = default;
    template <class Self>
        requires requires(Self& self) { self.weak_from_this(); }
    explicit promise_type(Self& self, auto&...) : self(self.weak_from_this().lock()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    TaskState* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
    std::shared_ptr<const void> self;
};

/// A started routine as the scheduler keeps it. What a resume reads and writes shares the first cache line.
struct alignas(64) TaskState : std::enable_shared_from_this<TaskState> {
    enum class Wait : std::uint8_t { Frame, Time, Condition, Task, Ended };

    void suspend(Routine::Frame frame, Wait kind, std::source_location place) {
        resumePoint = frame;
        wait = kind;
        where = place;
    }

    Wait wait = Wait::Frame;
    bool isInMidStep = false;
    /// Set when the routine has run to its end or lost its host: the step that is running is its last.
    bool isEnding = false;
    std::uint64_t lastFrame = 0;
    /// Null once it has been told to stop.
    Component* host = nullptr;
    /// The innermost of the routines that await each other within this task.
    std::coroutine_handle<> resumePoint;
    std::source_location where;
    Routine routine;
    double dueTime = 0;
    bool (*condition)(void* awaiter) = nullptr;
    void* conditionAwaiter = nullptr;
    std::vector<std::shared_ptr<TaskState>> awaiters;
};

inline std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    promise_type& promise = frame.promise();
    if (promise.caller == std::noop_coroutine()) {
        promise.task->isEnding = true;
    }
    return promise.caller;
}

/// Refers to a started routine. Whoever awaits it resumes right after it ends, however it ends; awaiting one that has
/// already ended costs one frame. Dropping it leaves the routine running.
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

    bool isRunning() const { return state_ && state_->wait != TaskState::Wait::Ended; }
    /// Ends the routine at once, or at its next wait if it is in mid-step.
    void stop() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) const;
    void await_resume() const {}

private:
    std::shared_ptr<TaskState> state_;
};

struct [[nodiscard]] FrameWait : std::suspend_always {
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) const {
        frame.promise().task->suspend(frame, TaskState::Wait::Frame, place);
    }
};

struct [[nodiscard]] TimeWait : std::suspend_always {
    float seconds;
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) const;
};

template <class Condition>
struct [[nodiscard]] ConditionWait {
    Condition holds;

    bool await_ready() { return bool(holds()); }
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) {
        TaskState& task = *frame.promise().task;
        task.suspend(frame, TaskState::Wait::Condition, place);
        task.condition = [](void* awaiter) { return static_cast<ConditionWait*>(awaiter)->await_ready(); };
        task.conditionAwaiter = this;
    }
    void await_resume() const {}
};

inline FrameWait nextFrame() {
    return {};
}

/// Waits in game time, and for at least one frame.
inline TimeWait waitSeconds(float seconds) {
    return {{}, seconds};
}

/// Tests at once, and then once a frame.
template <class Condition>
ConditionWait<Condition> until(Condition holds) {
    return {std::move(holds)};
}

} // namespace platform
