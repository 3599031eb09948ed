#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/world/geometry.h"

namespace platform {

/// `Back` and `Menu` are the device's own keys. The letters are consecutive.
enum class Key {
    // clang-format off
    Back, Menu,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End,
    Count
    // clang-format on
};

enum class Phase { Pressed, Moved, Released };

// Positions are pixels of the screen that the game sees, counted from its bottom left.

struct TouchEvent {
    Phase phase = Phase::Pressed;
    Vec2 position{};
    /// Tells the fingers apart while they are down. Negative numbers belong to the mouse.
    std::int64_t finger = 0;
};

enum class MouseButton { Left, Right };

/// The left button is one finger, the right button two fingers that move together.
struct MouseEvent {
    Phase phase = Phase::Moved;
    Vec2 position{};
    /// Not read for a move.
    MouseButton button = MouseButton::Left;
};

struct WheelEvent {
    /// Positive away from the user.
    float notches = 0;
};

struct KeyEvent {
    Key key = Key::Back;
    bool down = true;
};

struct TextEvent {
    /// UTF-8.
    std::string text;
};

/// Every finger and key is let go, and none of them counts as a release: the system took them away.
struct CancelEvent {};

using InputEvent = std::variant<TouchEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent, CancelEvent>;

} // namespace platform
