/*
 * Turns posted events into the state that the game reads during a frame. `post` only queues;
 * `beginFrame` clears the previous changes, then offers each event to the `take` for its type
 * until one refuses, and that one stays at the front. Mouse buttons become fingers with negative
 * numbers, so mouse and touch share `apply` and `lift`. All of it is held in one state per run.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "platform/base/per_run.h"

namespace platform {
namespace {

constexpr std::int64_t leftButtonFinger = -1;
constexpr std::int64_t rightButtonFingers[] = {-2, -3};

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

constexpr std::size_t bitOf(Key key) {
    return static_cast<std::size_t>(key);
}

/// What lasts for one frame.
struct Changes {
    bool pointerDown = false;
    bool pointerUp = false;
    Keys keys;
    std::string text;
    float wheel = 0;
};

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer{};
    bool lastUsedMouse = false;
    Keys heldKeys;
    Changes changes;
    float dragThreshold = 8;

    bool pointerChanged() const { return changes.pointerDown || changes.pointerUp; }

    // Each `take` applies its event and answers true, or leaves it for the next frame.

    bool take(const TouchEvent& event) {
        // Further fingers may come down in the frame of the first press, but a move or release
        // waits. If a press, a move and a release are queued together, the game sees the press in
        // one frame and the other two in the next.
        const bool joinsPress = changes.pointerDown && event.phase == Phase::Pressed;
        if (pointerChanged() && !joinsPress) {
            return false;
        }
        lastUsedMouse = false;
        apply(event);
        return true;
    }

    bool take(const MouseEvent& event) {
        if (pointerChanged()) {
            return false;
        }
        lastUsedMouse = true;
        // With a finger down, `apply` sets the pointer from the oldest one instead.
        if (touches.empty()) {
            pointer = event.position;
        }

        // A move goes to all three mouse fingers, since `apply` ignores those that are not down.
        const bool moves = event.phase == Phase::Moved;
        if (moves || event.button == MouseButton::Left) {
            apply({event.phase, event.position, leftButtonFinger});
        }
        if (moves || event.button == MouseButton::Right) {
            // Both fingers go through in one `take`, as the first would otherwise make the second
            // wait. On release only the second leaves no touches, so `pointerUp` is set once.
            for (const std::int64_t finger : rightButtonFingers) {
                apply({event.phase, event.position, finger});
            }
        }
        return true;
    }

    bool take(const WheelEvent& event) {
        changes.wheel += event.notches;
        return true;
    }

    bool take(const KeyEvent& event) {
        const std::size_t key = bitOf(event.key);
        // A key changes at most once per frame. A quick down and up therefore spans two frames,
        // and the press is not lost.
        if (changes.keys[key]) {
            return false;
        }
        // A repeated down of a held key is no change, so it does not count as a new press.
        changes.keys[key] = heldKeys[key] != event.down;
        heldKeys[key] = event.down;
        return true;
    }

    bool take(const TextEvent& event) {
        changes.text += event.text;
        return true;
    }

    bool take(const CancelEvent&) {
        // A press or key change of this frame is shown to the game before the cancel wipes it.
        if (changes.pointerDown || changes.keys.any()) {
            return false;
        }
        touches.clear();
        heldKeys.reset();
        lastUsedMouse = false;
        return true;
    }

    void apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch != touches.end()) {
            // Several moves in one frame add up; `beginFrame` sets the sum back to zero.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            if (event.phase == Phase::Released) {
                lift(touch);
            }
        } else if (event.phase == Phase::Pressed) {
            // Only a finger that finds no other down starts a press. A second one in the same
            // frame leaves the flag set.
            changes.pointerDown |= touches.empty();
            touches.push_back({event.finger, event.position});
        }
        // When the oldest finger lifts, the pointer passes to the next oldest. After the last one
        // it stays where `lift` put it.
        if (!touches.empty()) {
            pointer = touches.front().position;
        }
    }

    void lift(std::vector<Touch>::iterator touch) {
        // Must be read before the erase, which invalidates the iterator.
        pointer = touch->position;
        touches.erase(touch);
        changes.pointerUp = touches.empty();
    }
};

InputState& state() {
    return perRun<InputState>();
}

} // namespace

bool Input::pointerWentDown() {
    return state().changes.pointerDown;
}

bool Input::pointerWentUp() {
    return state().changes.pointerUp;
}

bool Input::isPointerHeld() {
    return !state().touches.empty();
}

Vec2 Input::pointerPosition() {
    return state().pointer;
}

bool Input::isPointerHovering() {
    return state().lastUsedMouse && !isPointerHeld();
}

std::span<const Touch> Input::touches() {
    return state().touches;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

bool Input::keyWentDown(Key key) {
    // The change bit is set for presses and releases alike; the held state tells which it was.
    return state().changes.keys[bitOf(key)] && isKeyHeld(key);
}

bool Input::isKeyHeld(Key key) {
    return state().heldKeys[bitOf(key)];
}

const std::string& Input::typedText() {
    return state().changes.text;
}

float Input::wheel() {
    return state().changes.wheel;
}

float Input::dragThreshold() {
    return state().dragThreshold;
}

void Input::setDragThreshold(float pixels) {
    state().dragThreshold = pixels;
}

bool Input::isWithinDragThreshold(Vec2 pressed, Vec2 now) {
    return distance(pressed, now) <= dragThreshold();
}

void Input::post(InputEvent event) {
    state().queue.push_back(std::move(event));
}

void Input::beginFrame() {
    InputState& input = state();
    input.changes = {};
    for (Touch& touch : input.touches) {
        touch.delta = {};
    }

    const auto take = [&input](const auto& event) { return input.take(event); };
    // An event is popped only after it was taken, so a refused one keeps its place and those
    // behind it keep their order.
    while (!input.queue.empty() && std::visit(take, input.queue.front())) {
        input.queue.pop_front();
    }
}

} // namespace platform
