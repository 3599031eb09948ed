#pragma once

namespace platform {
namespace detail {

template <class State>
inline State* stateOfRun = nullptr;

void atEndOfRun(void (*discard)());

} // namespace detail

/// The one `State` of this run of the program, made on first use. All class-wide state lives here rather than in
/// static variables, so that a second launch in the same process starts as clean as the first.
template <class State>
State& perRun() {
    State*& state = detail::stateOfRun<State>;
    if (!state) [[unlikely]] {
        state = new State();
        detail::atEndOfRun([] {
            delete detail::stateOfRun<State>;
            detail::stateOfRun<State> = nullptr;
        });
    }
    return *state;
}

/// Discards every state, the youngest first. The engine calls this when it goes.
void endRun();

} // namespace platform
