/*
 * Drives buttons, toggles and sliders with touches and mouse events and checks which handlers run,
 * which look is shown and which value results. The Controls fixture gives each control of a scene
 * a handler that notes its name, so an unwanted tap on a neighbour shows up as well as a missing
 * one. Input takes effect as frames run, so events that are posted directly need waitFrames before
 * anything is checked.
 */
#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/input/input.h"
#include "platform/world/search.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The middle of the design frame, where scene position (0, 0) lies. Touch points count upwards in
// y, as scene positions do.
constexpr Vec2 middle{480, 320};

class Controls : public PlayTest {
protected:
    /// Plays the scene, and notes the name of every control that calls its handler.
    void playAndListen(std::string_view yaml) {
        // The controls must exist before they can be given handlers, so one created later is not
        // listened to.
        play(yaml);
        for (const auto& control : findComponents<Control>()) {
            control->setHandler([this](Control& changed) { calls.push_back(changed.name()); });
        }
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// `ok` has no Size of its own and takes the sprite's 200 by 80. `behind` would catch taps that
// slip past it, and `plane` covers the whole frame without being a control.
constexpr std::string_view buttonScene = R"(
- name: ok
  Sprite: {Size: [200, 80], Color: "#ff0000"}
  Button: {}
  children: [{name: label, position: [0, 0, -1], SpriteText: {Text: Fine}}]
- {name: behind, position: [0, 0, 10], Button: {Size: [900, 600]}}
- {name: plane, position: [0, 0, -50], BoxCollider: {Size: [960, 640, 0]}}
)";

class Buttons : public Controls {
protected:
    Buttons() {
        playAndListen(buttonScene);
        ok = findComponent<Button>("ok");
        plane = findObject("plane");
        plane->setActive(false);
    }

    Handle<Button> ok;
    Handle<SceneObject> plane;
};

TEST_F(Buttons, FireOnAReleaseWithinTheDragThreshold) {
    player.dragFrom(middle, {8, 0});
    EXPECT_THAT(takeCalls(), ElementsAre("ok"));
    player.dragFrom(middle, {9, 0});
    EXPECT_THAT(takeCalls(), IsEmpty());
    // Half of 200 by 80 is 100 by 40, so (99, 39) is just inside and (101, 0) just outside, where
    // `behind` gets the tap.
    player.tapAt(middle + Vec2(99, 39));
    player.tapAt(middle + Vec2(101, 0));
    EXPECT_THAT(takeCalls(), ElementsAre("ok", "behind"));
}

TEST_F(Buttons, GetNoTapAndPassNoneOnWhenCoveredOrDisabledBeforeOrDuringThePress) {
    const std::map<std::string, std::function<void(bool)>> hindrances{
        {"covered", [&](bool isOn) { plane->setActive(isOn); }},
        {"switched off", [&](bool isOn) { ok->setEnabled(!isOn); }},
        {"disabled state", [&](bool isOn) { ok->setAvailable(!isOn); }},
    };
    for (const auto& [name, hinder] : hindrances) {
        SCOPED_TRACE(name);
        // Three cases in turn: hindered after the press, hindered throughout, and freed before the
        // release. `behind` must stay silent too, and the last tap shows that no lasting harm is
        // done.
        player.press(middle);
        hinder(true);
        player.release();
        player.tapOver("ok");
        player.press(middle);
        hinder(false);
        player.release();
        EXPECT_THAT(takeCalls(), IsEmpty());
        player.tap("ok");
        EXPECT_THAT(takeCalls(), ElementsAre("ok"));
    }
}

TEST_F(Buttons, IgnoreAPressThatTheBackgroundOrASecondFingerTakesOver) {
    player.press(middle);
    player.goToBackground();
    player.release();

    player.press(middle);
    // The second finger takes the press away from the first, so neither release may fire.
    Input::post(TouchEvent{Phase::Pressed, middle, 1});
    player.release();
    Input::post(TouchEvent{Phase::Released, middle, 1});
    player.waitFrames();

    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(ok->state(), ControlState::Normal);
}

TEST_F(Buttons, ShowTheirStateOnSpriteAndLabelAndLeaveTheColourAlone) {
    const auto expectLook = [&](ControlState state, const Look& look) {
        EXPECT_EQ(ok->state(), state);
        EXPECT_EQ(findComponent<Sprite>("ok")->tint(), look.Tint);
        EXPECT_EQ(findComponent<SpriteText>("label")->tint(), look.Tint);
        EXPECT_EQ(findComponent<Sprite>("ok")->color(), (Color{1, 0, 0}));
    };
    const auto mouse = [&](Phase phase, Vec2 pixel) {
        Input::post(MouseEvent{phase, pixel});
        player.waitFrames();
    };
    mouse(Phase::Moved, middle);
    expectLook(ControlState::Over, ok->Over);
    mouse(Phase::Pressed, middle);
    expectLook(ControlState::Active, ok->Active);
    // The handler disables the button in the midst of its own release. The button must not then
    // overwrite that with the state it would normally go back to.
    ok->setHandler([&](Control&) { ok->setState(ControlState::Disabled); });
    mouse(Phase::Released, middle);
    expectLook(ControlState::Disabled, ok->Disabled);
    ok->setState(ControlState::Normal);
    mouse(Phase::Moved, {0, 0});
    expectLook(ControlState::Normal, ok->Normal);
}

struct Listener final : Component {
    void first(Control&) { heard += "1"; }
    void second(Handle<Control>) { heard += "2"; }
    std::string heard;
};

TEST_F(Buttons, HandlersAreSetAddedAndRemovedAndDieWithTheirOwner) {
    const auto listener = SceneObject::create("listener")->add<Listener>();
    // setHandler replaces the one from playAndListen, which is why `calls` stays empty. The first
    // tap adds "12" and the second, after the removal, just "2".
    ok->setHandler({listener, &Listener::first});
    ok->addHandler({listener, &Listener::second});
    player.tap("ok");
    ok->removeHandler({listener, &Listener::first});
    player.tap("ok");
    EXPECT_EQ(listener->heard, "122");
    EXPECT_THAT(calls, IsEmpty());

    // The handler bound to the listener must not be called after this. The new one clears the
    // handlers and destroys the button while it is being called, which the tap has to survive.
    listener->destroy();
    ok->addHandler([](Control& control) {
        control.setHandler({});
        control.object().destroy();
    });
    player.tap("ok");
    EXPECT_FALSE(ok);
}

TEST_F(Controls, ALooksPictureStandsInForTheSpritesOwn) {
    for (const char* name : {"up.svg", "down.svg"}) {
        writeContent(name, R"(<svg width="100" height="40"></svg>)");
    }
    play("- {name: ok, Sprite: {Picture: up.svg, Anchor: BottomLeft}, Button: {Active: {Picture: down.svg}}}");
    const auto sprite = findComponent<Sprite>("ok");
    const auto own = sprite->picture();
    // Anchored at its lower left corner, the 100 by 40 picture reaches up and right from the
    // middle, so this is just inside its far corner.
    player.press(middle + Vec2(95, 35));
    EXPECT_EQ(sprite->picture(), findComponent<Button>("ok")->Active.Picture);
    player.release();
    EXPECT_EQ(sprite->picture(), own);
}

TEST_F(Controls, FaultyOnesAreRefusedWithTheirLine) {
    EXPECT_THAT(errorOfScene("- {name: ok, Button: {}}"), HasSubstr(":1: the control \"ok\" needs a Size"));
    EXPECT_THAT(errorOfScene("- {name: t, Toggle: {Size: 9, States: []}}"), HasSubstr("has no state 0"));
}

TEST_F(Controls, AToggleStepsThroughItsStatesAndTellsOfThoseSetFromCodeToo) {
    playAndListen("- {name: word, Sprite: {Size: 50}, Toggle: {States: [{Name: A}, {Name: B, Tint: [1, 0, 0]}]}}");
    const auto toggle = findComponent<Toggle>();
    player.tap("word");
    EXPECT_EQ(toggle->stateName(), "B");
    EXPECT_EQ(findComponent<Sprite>()->tint(), (Color{1, 0, 0}));
    player.tap("word");
    EXPECT_EQ(toggle->stateName(), "A");

    toggle->setState("B");
    // An unknown state is reported and changes nothing, so there are three calls: two taps and the
    // change to B.
    toggle->setState("C");
    EXPECT_EQ(toggle->state(), 1);
    EXPECT_EQ(calls.size(), 3);
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("no state \"C\"")));
}

TEST_F(Controls, TheTintOfOneWithinAnotherIsMultipliedAndNotLost) {
    play(R"(
- name: panel
  Button: {Size: 200, Disabled: {Tint: [0.5, 0.5, 0.5]}}
  children: [{name: lamp, Sprite: {Size: 20}, Button: {Touchable: false, Normal: {Tint: [1, 0.5, 0]}}}]
)");
    findComponent<Button>("panel")->setAvailable(false);
    // The lamp's own tint times the panel's: 1 * 0.5, 0.5 * 0.5 and 0. Enabling the panel must
    // bring the lamp's own tint back, not plain white.
    EXPECT_EQ(findComponent<Sprite>()->tint(), (Color{0.5f, 0.25f, 0}));
    findComponent<Button>("panel")->setAvailable(true);
    EXPECT_EQ(findComponent<Sprite>()->tint(), (Color{1, 0.5f, 0}));
}

TEST_F(Controls, ASliderFollowsADragButNotATap) {
    playAndListen(R"(
- name: volume
  Sprite: {Size: [400, 20]}
  Slider: {Value: 1}
  children: [{name: knob, position: [0, 0, -1], Sprite: {Size: 60}}, {name: fill}]
- {name: zoom, position: [-400, 0], scale: 0.5, Slider: {Size: [40, 400], Axis: Vertical}}
)");
    const auto volume = findComponent<Slider>("volume");
    player.tapAt(middle);
    EXPECT_THAT(calls, IsEmpty());

    // By the knob's edge, which is past the end of the track.
    player.dragFrom(middle + Vec2(225, 25), {-100, 0});
    // The knob moves by as much as the finger: from x 200 to 100 on a track from -200 to 200,
    // which is 300 / 400. If it jumped to the finger at 125, the value would be 0.8125.
    EXPECT_NEAR(volume->value(), 0.75, 0.001);
    EXPECT_NEAR(findObject("knob")->position().x, 100, 0.1);
    EXPECT_NEAR(findObject("fill")->scale().x, 0.75, 0.001);
    player.dragFrom(middle, {-400, 200});
    EXPECT_EQ(volume->value(), 0);

    takeCalls();
    // A value out of range is held at the end of the range, and setting it from code calls the
    // handler as well.
    volume->setValue(7);
    EXPECT_EQ(volume->value(), 1);
    EXPECT_THAT(calls, ElementsAre("volume"));

    // Scaled by 0.5, the track is 200 long on screen, so 50 up from its middle adds a quarter to
    // 0.5.
    player.dragFrom({80, 320}, {0, 50});
    EXPECT_NEAR(findComponent<Slider>("zoom")->value(), 0.75, 0.001);
    // The step from 0.3 to 0.31 moves the knob by just 4, less than the 8 that still count as a
    // tap.
    for (const float value : {0.3f, 0.31f, 1.0f, 0.0f, 0.5f}) {
        player.slide("volume", value);
        player.slide("zoom", value);
        EXPECT_NEAR(volume->value(), value, 0.002);
        EXPECT_NEAR(findComponent<Slider>("zoom")->value(), value, 0.002);
    }
}

} // namespace
} // namespace casebook::test
