/*
 * Sends SDL events through postAsInput, runs a frame and checks that fingers (in fractions of the
 * window), the mouse (in points) and keys arrive as the game's own touches, positions and keys.
 */
#include "platform/desktop/window/window_input.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

#include <SDL2/SDL_events.h>

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Field;

/// A letterboxed window on a display with two pixels to the point.
class WindowInput : public EngineTest {
protected:
    WindowInput() { Screen::setWindowSize({960, 800}); }

    void send(const SDL_Event& event) {
        postAsInput(event, {480, 400});
        runFrames();
    }
};

TEST_F(WindowInput, FingersAndTheMouseLandOnTheGamesScreen) {
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.5f}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9, .x = 0.5f, .y = 0.5f}});
    send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 9, .x = 0.5f, .y = 0.25f}});
    // The game's screen is 640 high in a window of 800, which leaves bars of 80. The second finger
    // ends 0.25 * 800 = 200 pixels from the top, so 800 - 200 - 80 = 520 from the screen's bottom.
    EXPECT_THAT(Input::touches(),
                ElementsAre(Field(&Touch::position, Vec2(240, 320)), Field(&Touch::position, Vec2(480, 520))));

    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 9}});
    send({.button = {
              .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 120, .y = 100}});
    // Both fingers are up, so the right button alone counts as two touches. Its point (120, 100)
    // is pixel (240, 200).
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::pointerPosition(), Vec2(240, 520));
}

TEST_F(WindowInput, KeysStandForTheDevicesOwn) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_F1, Key::Menu}, {SDLK_APPLICATION, Key::Menu}, {SDLK_z, Key::Z}};
    for (const auto& [code, key] : keys) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}});
        EXPECT_TRUE(Input::keyWentDown(key)) << nameOf(key);
        // Two of the codes share Key::Menu, so the first has to be let go before the second can
        // count as newly pressed.
        send({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = code}}});
    }
}

} // namespace
} // namespace casebook::test
