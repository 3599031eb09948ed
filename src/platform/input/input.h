#pragma once

#include <span>

#include "platform/input/input_event.h"

namespace platform {

struct Touch {
    std::int64_t finger = 0;
    Vec2 position{};
    /// The movement since the last frame.
    Vec2 delta{};
};

/// What the player does in this frame. Whoever owns the screen posts events; the game reads the state.
///
/// The pointer is the finger that has been down longest. It goes down with the first finger and up with the last.
/// While no finger is down it stays where it was lifted, or follows the mouse.
class Input {
public:
    static bool pointerWentDown();
    static bool pointerWentUp();
    static bool isPointerHeld();
    static Vec2 pointerPosition();
    /// The pointer is a mouse that rests over the screen with no button down.
    static bool isPointerHovering();

    /// The fingers that are down, oldest first.
    static std::span<const Touch> touches();
    static int touchCount();

    static bool keyWentDown(Key key);
    static bool isKeyHeld(Key key);
    /// What was typed in this frame, as UTF-8.
    static const std::string& typedText();
    /// The notches that the mouse wheel turned in this frame.
    static float wheel();

    /// How many pixels a finger may travel and still tap.
    static float dragThreshold();
    static void setDragThreshold(float pixels);
    static bool isWithinDragThreshold(Vec2 pressed, Vec2 now);

    /// Queues an event for the next frame.
    static void post(InputEvent event);
    /// Takes this frame's events off the queue. What would hide a press or a release from the game, or shift its
    /// place, waits for the next frame with everything behind it.
    static void beginFrame();
};

} // namespace platform
