#include "platform/world/routine.h"

#include "platform/world/clock.h"
#include "platform/world/scheduler.h"

namespace platform {

/// The awaited routine is the innermost one of the task until it ends.
Routine::Frame Routine::await_suspend(Frame caller) const {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    scheduler().moveResumePoint(*caller.promise().task, frame_);
    return frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().error) {
        std::rethrow_exception(frame_.promise().error);
    }
}

/// The awaiting routine becomes the innermost one again, and goes on in this step.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    promise_type& promise = frame.promise();
    if (promise.caller == std::noop_coroutine()) {
        scheduler().noteEnd(*promise.task);
    } else {
        scheduler().moveResumePoint(*promise.task, Frame::from_address(promise.caller.address()));
    }
    return promise.caller;
}

void Task::stop() const {
    if (state_) {
        scheduler().stop(*state_);
    }
}

void Task::await_suspend(Routine::Frame frame, std::source_location place) const {
    Routine::promise_type& promise = frame.promise();
    promise.waitFor(isRunning() ? Routine::promise_type::Wait::Task : Routine::promise_type::Wait::Frame, place);
    if (isRunning()) {
        state_->awaiters.push_back(promise.task->shared_from_this());
    }
}

void TimeWait::await_suspend(Routine::Frame frame, std::source_location place) const {
    // Thirty frames of a sixtieth must count as half a second, whichever way their sum was rounded.
    constexpr double rounding = 1e-6;
    Routine::promise_type& promise = frame.promise();
    promise.dueTime = frameClock().gameTime() + seconds - rounding;
    promise.waitFor(Routine::promise_type::Wait::Time, place);
}

} // namespace platform
