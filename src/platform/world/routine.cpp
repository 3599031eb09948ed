#include "platform/world/routine.h"

#include "platform/world/clock.h"
#include "platform/world/scheduler.h"

namespace platform {

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().error) {
        std::rethrow_exception(frame_.promise().error);
    }
}

void Task::stop() const {
    if (state_) {
        scheduler().stop(*state_);
    }
}

void Task::await_suspend(Routine::Frame frame, std::source_location place) const {
    TaskState& awaiter = *frame.promise().task;
    awaiter.suspend(frame, isRunning() ? TaskState::Wait::Task : TaskState::Wait::Frame, place);
    if (isRunning()) {
        state_->awaiters.push_back(awaiter.shared_from_this());
    }
}

void TimeWait::await_suspend(Routine::Frame frame, std::source_location place) const {
    // Thirty frames of a sixtieth must count as half a second, whichever way their sum was rounded.
    constexpr double rounding = 1e-6;
    TaskState& task = *frame.promise().task;
    task.suspend(frame, TaskState::Wait::Time, place);
    task.dueTime = frameClock().gameTime() + seconds - rounding;
}

} // namespace platform
