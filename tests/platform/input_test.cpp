/*
 * Checks how queued input events are dealt out to frames, so that game code polling once a frame
 * misses no press or release. The tests post several events at once, run frames one by one and
 * compare what the polled state says in each. Mouse, touch and key events go through the same
 * queue.
 */
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace casebook::test {
namespace {

using namespace platform;

class InputTest : public EngineTest {
protected:
    /// Posts the events at once, and tells for each of the next frames what the pointer did and where it was.
    std::string pointerAfter(const std::vector<InputEvent>& events, int frames) {
        // Nothing runs between the posts, so the queue alone decides which events share a frame.
        std::ranges::for_each(events, &Input::post);
        std::string story;
        for (int i = 0; i < frames; ++i) {
            runFrames();
            const char* change = Input::pointerWentDown() ? "down" : Input::pointerWentUp() ? "up" : "at";
            story += format("{} {} x{}; ", change, Input::pointerPosition().x, Input::touchCount());
        }
        return story;
    }
};

TEST_F(InputTest, TapsThatArriveInOneFrameAreSpreadAndKeepTheirPlaces) {
    // A press and its release never share a frame. The press is told at 10, not at the 12 of the
    // move behind it; that move is merged into the release at 13. The last move has no button
    // down, so it only hovers.
    EXPECT_EQ(pointerAfter({TouchEvent{Phase::Pressed, {10, 0}}, TouchEvent{Phase::Moved, {12, 0}},
                            TouchEvent{Phase::Released, {13, 0}}, MouseEvent{Phase::Pressed, {50, 0}},
                            MouseEvent{Phase::Released, {50, 0}}, MouseEvent{Phase::Moved, {90, 0}}},
                           5),
              "down 10 x1; up 13 x0; down 50 x1; up 50 x0; at 90 x0; ");
    EXPECT_TRUE(Input::isPointerHovering());
}

TEST_F(InputTest, ThePointerPassesToTheFingerThatStays) {
    // Two presses may share a frame. When the first finger lifts, the pointer jumps to the second
    // at 70 without an "up"; that comes only when the last finger leaves.
    EXPECT_EQ(pointerAfter({TouchEvent{Phase::Pressed, {10, 0}, 1}, TouchEvent{Phase::Pressed, {70, 0}, 2},
                            TouchEvent{Phase::Released, {10, 0}, 1}},
                           2),
              "down 10 x2; at 70 x1; ");
    EXPECT_EQ(pointerAfter({TouchEvent{Phase::Released, {75, 0}, 2}}, 1), "up 75 x0; ");
}

TEST_F(InputTest, TheRightButtonIsTwoFingersThatMoveTogether) {
    pointerAfter({MouseEvent{Phase::Pressed, {10, 10}, MouseButton::Right}, MouseEvent{Phase::Moved, {14, 12}},
                  MouseEvent{Phase::Moved, {20, 15}}},
                 2);
    // Both moves fall into the second frame and add up: (4, 2) + (6, 3) = (10, 5), the same for
    // both fingers.
    EXPECT_THAT(std::vector(Input::touches().begin(), Input::touches().end()),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Field(&Touch::delta, Vec2(10, 5)))));
    // A frame without events must clear the movement, or a still finger would seem to go on
    // moving.
    runFrames();
    EXPECT_EQ(Input::touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, ACancelledFingerIsNeverReleased) {
    // The touch count falls to 0 without an "up", so a cancelled press cannot act as a tap, and
    // the late release is ignored.
    EXPECT_EQ(
        pointerAfter({TouchEvent{Phase::Pressed, {10, 0}}, CancelEvent{}, TouchEvent{Phase::Released, {10, 0}}}, 3),
        "down 10 x1; at 10 x0; at 10 x0; ");
}

TEST_F(InputTest, EveryKeyPressIsSeenOnceAndARepeatNever) {
    // The last press has no release before it, which makes it a repeat: the key stays held but
    // does not go down again. The earlier changes take one frame each.
    for (const bool isDown : {true, false, true, true}) {
        Input::post(KeyEvent{Key::Back, isDown});
    }
    std::vector<bool> wentDown;
    for (int i = 0; i < 5; ++i) {
        runFrames();
        wentDown.push_back(Input::keyWentDown(Key::Back));
    }
    EXPECT_THAT(wentDown, testing::ElementsAre(true, false, true, false, false));
    EXPECT_TRUE(Input::isKeyHeld(Key::Back));
}

} // namespace
} // namespace casebook::test
