/*
 * Drives the immediate-mode GUI through real input events and checks the widgets, clicks and
 * scroll positions that result. A test hands its drawing code to show(), which runs it in the GUI
 * pass of a Panel placed over a full-screen toggle. Events then go in one per frame through
 * send(), and the drawing code records what fired in variables that the test reads afterwards.
 * Widget rectangles have y upwards from the bottom of a 640 high screen, whereas areas are given
 * from the top.
 */
#include "platform/gui/gui.h"

#include "platform/controls/toggle.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/world/search.h"
#include "support/pixel_matchers.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs whatever drawing code the test has set. The check is needed because the component exists
// before show() assigns draw, and calling an empty std::function throws.
struct Panel : Component {
    void guiPass() override {
        if (draw) {
            draw();
        }
    }
    std::function<void()> draw;
};

class ImmediateGui : public PlayTest {
protected:
    static constexpr Vec2 size{200, 50};

    // The black sprite fills the screen behind the widgets, so its toggle shows whether a press
    // got past them. The closure is called again in later passes, so what it captures by reference
    // must outlive them.
    void show(std::function<void()> draw) {
        alwaysAllow<Panel>();
        play("- Panel: {}\n- {Sprite: {Size: [960, 640], Color: [0, 0, 0]}, Toggle: {}}");
        findComponent<Panel>()->draw = std::move(draw);
        runFrames(2);
    }

    /// Twenty buttons in a view that has room for four.
    void showList() {
        // Rows are 54 apart, 50 for the button and 4 for the gap. The view is 220 high with a
        // margin of 4 at each end, which leaves 212: exactly 4 * 50 + 3 * 4.
        show([this] {
            const GuiArea area({100, 100, 240, 220});
            const GuiScrollView view(scroll, {});
            for (int row = 0; row < 20; ++row) {
                if (Gui::button(format("row {}", row), size)) {
                    clicks.push_back(row);
                }
            }
        });
    }

    // Finds the first widget with exactly this text; where texts repeat, index Gui::widgets()
    // instead. A missing widget throws, which fails the test with the text that was sought.
    static const GuiWidget& widget(std::string_view text) {
        const auto found = std::ranges::find(Gui::widgets(), text, &GuiWidget::text);
        return found != Gui::widgets().end() ? *found : throw std::runtime_error(format("no widget \"{}\"", text));
    }
    static Vec2 placeOf(std::string_view text) { return widget(text).screenRect.center(); }

    // Runs a frame after each event, so that the GUI answers it before the next one arrives.
    void send(InputEvent event) {
        Input::post(std::move(event));
        runFrames();
    }
    void slide(Vec2 from, Vec2 to) {
        send(TouchEvent{Phase::Pressed, from});
        send(TouchEvent{Phase::Moved, (from + to) / 2.0f});
        send(TouchEvent{Phase::Moved, to});
        send(TouchEvent{Phase::Released, to});
    }

    Vec2 scroll{};
    std::vector<int> clicks;
};

TEST_F(ImmediateGui, LaysRowsOutFromTheTopLeftOfTheirArea) {
    show([] {
        const GuiArea area({10, 20, 300, 600});
        {
            const GuiRow row;
            Gui::button("<", {80, 50});
            Gui::button("centre", {480, 50});
        }
        Gui::label("below", size);
    });
    // The area's top is at 640 - 20 = 620, so a button 50 high starts at 570. The second begins
    // after a gap of 4 and is cut from 480 to the 216 that remain in the area. The next row lies
    // at 570 - 4 - 50 = 516.
    EXPECT_EQ(widget("<").screenRect, (Rect{10, 570, 80, 50}));
    EXPECT_EQ(widget("centre").screenRect, (Rect{94, 570, 216, 50}));
    EXPECT_EQ(widget("below").screenRect, (Rect{10, 516, 200, 50}));
    // A button claims the presses on it; a label lets them through.
    EXPECT_TRUE(Gui::covers(placeOf("<")));
    EXPECT_FALSE(Gui::covers(placeOf("below")));
}

TEST_F(ImmediateGui, AButtonFiresOncePerClickWhateverItsText) {
    int pass = 0;
    show([&] {
        const GuiArea area({0, 0, 300, 300});
        for (const int row : {0, 1}) {
            // The text differs in every pass and is the same for both rows, so a press can be
            // matched to its button only by something other than text.
            if (Gui::button(format("pass {}", pass), size)) {
                clicks.push_back(row);
            }
        }
        ++pass;
    });
    const Vec2 second = Gui::widgets()[1].screenRect.center();
    player.tapAt(second);
    // A release away from the button and a cancelled press must both leave the list of clicks as
    // it was.
    slide(second, {600, 100});
    send(TouchEvent{Phase::Pressed, second});
    send(CancelEvent{});
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(ImmediateGui, APressOnAWidgetIsNotForTheControlBeneath) {
    showList();
    // The 1 steps on to the widget after "row 1", hence the click on row 2.
    player.tap(Target::widget("row 1", 1));
    EXPECT_THAT(clicks, ElementsAre(2));
    EXPECT_EQ(findComponent<Toggle>()->state(), 0);
    player.tapScreen();
    EXPECT_EQ(findComponent<Toggle>()->state(), 1);
}

TEST_F(ImmediateGui, ARepeatButtonFiresInEveryPassWhileHeld) {
    int count = 0;
    show([&] { count += Gui::repeatButton(">>", size); });
    send(TouchEvent{Phase::Pressed, placeOf(">>")});
    runFrames(9);
    send(TouchEvent{Phase::Released, placeOf(">>")});
    runFrames(5);
    // The frame of the press and the nine after it count; that of the release does not.
    EXPECT_EQ(count, 10);
}

TEST_F(ImmediateGui, ADragScrollsWithoutClickingAndHiddenRowsTakeNoTap) {
    showList();
    // Row 4 would be here, but it lies below the view's edge and must not take the tap.
    player.tapAt(placeOf("row 3") - Vec2(0, 54));
    slide(placeOf("row 3"), placeOf("row 1"));
    runFrames();
    EXPECT_THAT(clicks, IsEmpty());
    // The drag covers two rows of 54. It began on a button, yet moving that far turns it into a
    // scroll instead of a click.
    EXPECT_EQ(scroll, Vec2(0, 108));
    EXPECT_FALSE(widget("row 1").isVisible());

    player.tapAt(placeOf("row 5"));
    EXPECT_THAT(clicks, ElementsAre(5));
}

TEST_F(ImmediateGui, TheCallerTheWheelAndTheBarScrollWithinTheContent) {
    // 540 is ten rows of 54, so a position set by the caller puts row 10 at the top.
    scroll = {0, 540};
    showList();
    EXPECT_TRUE(widget("row 10").isVisible());

    send(MouseEvent{Phase::Moved, placeOf("row 11")});
    // Far more than the distance left, so the position must stop at 0.
    send(WheelEvent{100});
    EXPECT_EQ(scroll.y, 0);

    // Drags the bar at the view's right edge to well below its end; the list stops with row 19 at
    // the bottom, 4 above the view's edge at 320.
    slide({333, 530}, {333, 200});
    runFrames();
    EXPECT_EQ(widget("row 19").screenRect, (Rect{104, 324, 200, 50}));
}

TEST_F(ImmediateGui, ATextFieldTakesTypingOnceItIsTapped) {
    std::string text = "ev";
    // The field keeps no text of its own: the caller passes the current text in and stores what
    // comes back.
    show([&] { text = Gui::textField(text, size, {}); });
    // No field has the focus yet, so this typing goes nowhere.
    send(TextEvent{"lost"});
    player.tapAt(placeOf("ev"));
    send(TextEvent{"é1x"});
    send(KeyEvent{Key::Backspace});
    EXPECT_EQ(text, "evé1");
}

TEST_F(ImmediateGui, IsDrawnWhereItTakesTapsOnALetterboxedScreen) {
    player.resizeWindow({960, 840});
    show([] {
        const GuiArea area({0, 0, 100, 300});
        Gui::box("", size, {.Background{1, 0, 0}});
    });
    const Image image = Offscreen().capture();
    // Widget places are relative to the screen area inside the bars, while the image covers the
    // whole window, so the corner has to be added.
    const glm::ivec2 centre = glm::ivec2(placeOf("")) + Screen::corner();
    EXPECT_THAT(image.at(centre.x, centre.y), IsAbout(red));
    // The box is narrowed to its area's 100, so 60 from its centre is already outside.
    EXPECT_THAT(image.at(centre.x + 60, centre.y), IsAbout(dark));
    EXPECT_THAT(image.at(centre.x, centre.y + 30), IsAbout(dark));
}

TEST_F(ImmediateGui, SurvivesAFaultInMidPassAndGoesWithItsComponent) {
    show([this] {
        const GuiArea area({0, 0, 300, 300});
        const GuiScrollView view(scroll, {});
        Gui::button("before", size);
        // Using an empty handle raises the fault while the area and the scroll view are still
        // open. Their destructors close them on the way out, and the widget drawn before must
        // survive.
        Handle<Panel>()->setEnabled(false);
    });
    EXPECT_THAT(takeReports(Severity::Fault), testing::Contains(HasSubstr("Panel")));
    EXPECT_TRUE(widget("before").isVisible());

    findComponent<Panel>()->destroy();
    runFrames();
    EXPECT_THAT(Gui::widgets(), IsEmpty());
}

} // namespace
} // namespace casebook::test
