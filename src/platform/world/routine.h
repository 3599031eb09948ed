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
    /// `Held` keeps a wait that began outside the scheduler's round from it until the next frame.
    enum class Wait : std::uint8_t { Frame, Time, Condition, Task, Held };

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

    /// Called by each wait as the routine suspends. It writes nothing outside the routine's own frame.
    void waitFor(Wait kind, std::source_location place) {
        wait = kind;
        where = place;
    }

    // The scheduler tells from these, on the frame that it is about to resume, whether the routine is due. They lead
    // the frame, so that a resume touches little more than the frame itself.
    Wait wait = Wait::Frame;
    /// The wait that `Held` stands for.
    Wait heldWait = Wait::Frame;
    union {
        /// In game time.
        double dueTime = 0;
        struct ConditionTest* condition;
    };
    TaskState* task = nullptr;
    std::source_location where;

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
    std::shared_ptr<const void> self;
};

/// A started routine as the scheduler keeps it. What a resume needs is on the routine's frame and in the scheduler's
/// list: this is touched only when a routine starts, ends, is awaited or changes its innermost routine.
struct TaskState : std::enable_shared_from_this<TaskState> {
    /// Its place in the scheduler's list, which moves up as ended tasks leave it.
    std::size_t slot = 0;
    bool hasEnded = false;
    /// Null once it has been told to stop.
    Component* host = nullptr;
    Routine routine;
    std::vector<std::shared_ptr<TaskState>> awaiters;
};

/// Refers to a started routine. Whoever awaits it resumes right after it ends, however it ends; awaiting one that has
/// already ended costs one frame. Dropping it leaves the routine running.
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

    bool isRunning() const { return state_ && !state_->hasEnded; }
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
        frame.promise().waitFor(Routine::promise_type::Wait::Frame, place);
    }
};

struct [[nodiscard]] TimeWait : std::suspend_always {
    float seconds;
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) const;
};

/// The condition of an `until`, as the scheduler tests it once a frame.
struct ConditionTest {
    bool (*holds)(ConditionTest& test);
};

template <class Condition>
struct [[nodiscard]] ConditionWait : ConditionTest {
    explicit ConditionWait(Condition condition)
        : ConditionTest{[](ConditionTest& test) { return static_cast<ConditionWait&>(test).await_ready(); }},
          condition(std::move(condition)) {}

    Condition condition;

    bool await_ready() { return bool(condition()); }
    void await_suspend(Routine::Frame frame, std::source_location place = std::source_location::current()) {
        Routine::promise_type& promise = frame.promise();
        promise.condition = this;
        promise.waitFor(Routine::promise_type::Wait::Condition, place);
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
    return ConditionWait<Condition>(std::move(holds));
}

} // namespace platform
