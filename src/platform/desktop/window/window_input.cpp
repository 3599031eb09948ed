/*
 * Translates SDL events into the program's own input events and posts them to `Input`.
 * `postAsInput` chooses by event type and leaves the details to the helpers. Finger and mouse
 * positions both become fractions of the window, which `onScreen` scales to pixels and hands to
 * `Screen`, so the window size held there must already be current. Events of other types are
 * dropped.
 */
#include "platform/desktop/window/window_input.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"

#include <SDL_events.h>

#include <optional>

namespace platform {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Needs the letters in `Key` to be consecutive and in alphabetical order: D is 3 after A
        // in SDL, so it becomes `Key::A` + 3.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_F1:
        case SDLK_APPLICATION:
        case SDLK_MENU: return Key::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // `postKey` posts nothing for these keys. Characters they type can still arrive as text
        // input.
        default: return std::nullopt;
    }
}

/// `fraction` runs from 0 to 1 across the window, from its top left.
Vec2 onScreen(Vec2 fraction) {
    // In a window of 1920 by 1080 pixels, the fraction (0.5, 0.25) is pixel (960, 270).
    return Screen::fromWindow(fraction * Vec2(Screen::windowSize()));
}

void postFinger(Phase phase, const SDL_TouchFingerEvent& touch) {
    // SDL already gives finger positions as fractions, so they need no division. The finger's id
    // tells simultaneous touches apart.
    Input::post(TouchEvent{phase, onScreen({touch.x, touch.y}), touch.fingerId});
}

void postButton(const SDL_MouseButtonEvent& mouse, Vec2 windowPoints) {
    // Lets no other button through, since the choice below would report it as the right one.
    if (mouse.button == SDL_BUTTON_LEFT || mouse.button == SDL_BUTTON_RIGHT) {
        Input::post(MouseEvent{mouse.state == SDL_PRESSED ? Phase::Pressed : Phase::Released,
                               onScreen(Vec2(mouse.x, mouse.y) / windowPoints),
                               mouse.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right});
    }
}

void postKey(const SDL_KeyboardEvent& event) {
    // Repeats are skipped, so a key held down is posted as pressed only once.
    if (const std::optional<Key> key = keyOf(event.keysym.sym); key && !event.repeat) {
        Input::post(KeyEvent{*key, event.state == SDL_PRESSED});
    }
}

void postFocusLoss(const SDL_WindowEvent& window) {
    // Other window events need no input event; `Window::readEvents` asks for size and minimised
    // state itself.
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::post(CancelEvent{});
    }
}

} // namespace

void postAsInput(const SDL_Event& event, glm::ivec2 windowPoints) {
    // Mouse positions are divided by this size in points, so x = 640 in a width of 1280 gives 0.5
    // at any pixel density.
    const Vec2 points(windowPoints);
    switch (event.type) {
        case SDL_FINGERDOWN: return postFinger(Phase::Pressed, event.tfinger);
        case SDL_FINGERMOTION: return postFinger(Phase::Moved, event.tfinger);
        case SDL_FINGERUP: return postFinger(Phase::Released, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return postButton(event.button, points);
        case SDL_MOUSEMOTION:
            return Input::post(MouseEvent{Phase::Moved, onScreen(Vec2(event.motion.x, event.motion.y) / points)});
        case SDL_MOUSEWHEEL: return Input::post(WheelEvent{event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return postKey(event.key);
        // Text comes with keyboard layout and Shift applied, which key codes lack. One key press
        // can lead to both a `KeyEvent` and a `TextEvent`.
        case SDL_TEXTINPUT: return Input::post(TextEvent{event.text.text});
        case SDL_WINDOWEVENT: return postFocusLoss(event.window);
        default: return;
    }
}

} // namespace platform
