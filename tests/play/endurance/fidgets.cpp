/*
 * Plays an impatient user against the running game by sending random taps, drags, keys and
 * absences through the Player. A spell first settles on a few habits, then draws from them again
 * and again with random pauses between. Places to touch come from the colliders in the world or
 * from anywhere on the screen. The choices are drawn from the one Dice, so adding, dropping or
 * reordering a draw changes what a seed plays from there on.
 */
#include "play/endurance/fidgets.h"

#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"
#include "platform/controls/pointer_router.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/world/box_collider.h"
#include "platform/world/roster.h"
#include "ui/windows/end_window.h"

namespace casebook::test {

using namespace platform;

namespace {

constexpr int longestSpell = 30;
constexpr std::int64_t secondFinger = 1;

/// A restart would hide what has got stuck, and an emptied slot only makes the way longer.
bool endsTheGame(const SceneObject& button, const Player& player) {
    // Bars only the "yes", so the window itself and its other buttons are still open to fidgets.
    return button.name() == "yes" && (button.getAbove<EndWindow>() || player.reads("Tear out"));
}

} // namespace

int Dice::frames() {
    // Two draws: a limit, then a number below it. The limit 1 gives 0 frames, and 120, drawn one
    // time in eight, gives 0 to 119.
    return below(pick<int>({1, 3, 3, 10, 10, 30, 30, 120}));
}

void Fidgets::haveSpell() {
    using Fidget = void (Fidgets::*)();
    static const std::vector<Fidget> all{&Fidgets::tapAnywhere, &Fidgets::tapAgainAndAgain, &Fidgets::tapTwoControls,
                                         &Fidgets::tapControl,  &Fidgets::holdControl,      &Fidgets::addSecondFinger,
                                         &Fidgets::drag,        &Fidgets::pressBack,        &Fidgets::goToBackground};
    // The same habit may be drawn more than once, which gives a spell its character: three times
    // drag makes about three fidgets in four a drag. Tapping a control is in each spell, so
    // something gets pressed even then.
    const std::vector<Fidget> habits{&Fidgets::tapControl, dice_.pick(all), dice_.pick(all), dice_.pick(all)};

    // The walkthrough may have been interrupted in the middle of a touch.
    player_.release();
    if (MainStateMng::isSearchCriminalMode() && dice_.oneIn(3)) {
        dawdleUntilTimeIsShort();
    }
    for (int left = 1 + dice_.below(longestSpell); left > 0 && !player_.hasQuit(); --left) {
        (this->*dice_.pick(habits))();
        pause();
    }
    if (dice_.oneIn(6)) {
        leaveForTitle();
    }
}

void Fidgets::tapAnywhere() {
    player_.tapAt(anywhere());
}

void Fidgets::tapControl() {
    player_.tapAt(someControl());
}

void Fidgets::tapAgainAndAgain() {
    // The place is chosen once, so the later taps land on whatever the first has brought up there.
    const Vec2 place = someControl();
    const int gap = dice_.below(8);
    for (int left = dice_.oneIn(4) ? 20 : 2; left > 0; --left) {
        player_.tapAt(place);
        player_.waitFrames(gap);
    }
}

void Fidgets::tapTwoControls() {
    // Both places are chosen before the first tap, so the second may hit a control that the first
    // has just covered or removed.
    for (const Vec2 place : {someControl(), someControl()}) {
        player_.tapAt(place);
    }
}

void Fidgets::holdControl() {
    player_.press(someControl());
    pause();
    // The finger is still down here, so the back key or the absence arrives in the middle of a
    // touch.
    if (dice_.oneIn(4)) {
        dice_.oneIn(2) ? pressBack() : goToBackground();
    }
    player_.release();
}

void Fidgets::drag() {
    const Vec2 from = somewhere();
    const Vec2 to = anywhere();
    const int steps = 1 + dice_.below(20);
    player_.press(from);
    for (int step = 1; step <= steps; ++step) {
        // The share ends at exactly 1, so the last move reaches `to`: four steps give 0.25, 0.5,
        // 0.75 and 1. A single step jumps there at once.
        player_.moveTo(mix(from, to, float(step) / float(steps)));
    }
    if (dice_.oneIn(2)) {
        pause();
    }
    player_.release();
}

void Fidgets::addSecondFinger() {
    const Vec2 first = somewhere();
    const Vec2 second = somewhere();
    // Both fingers move by the same vector or not at all, so the distance between them stays the
    // same. The first ends on the screen, but the second may leave it.
    const Vec2 by = dice_.oneIn(2) ? Vec2(0) : anywhere() - first;
    const auto touch = [&](Phase phase, Vec2 place, std::int64_t finger) {
        Input::post(TouchEvent{phase, place, finger});
        // A wait of 0 frames lets two touches fall into the same frame.
        player_.waitFrames(dice_.below(4));
    };
    touch(Phase::Pressed, first, 0);
    touch(Phase::Pressed, second, secondFinger);
    for (const float share : {0.3f, 0.6f, 1.0f}) {
        touch(Phase::Moved, first + by * share, 0);
        touch(Phase::Moved, second + by * share, secondFinger);
    }
    // Works because the fingers are numbered 0 and 1: one minus either is the other.
    const std::int64_t liftedFirst = dice_.below(2);
    for (const std::int64_t finger : {liftedFirst, 1 - liftedFirst}) {
        touch(Phase::Released, (finger == secondFinger ? second : first) + by, finger);
    }
}

void Fidgets::pressBack() {
    player_.pressKey(Key::Back);
    if (!dice_.oneIn(3)) {
        pause();
        player_.pressKey(Key::Back);
    }
}

void Fidgets::goToBackground() {
    // The absence arrives as one long frame. The real program skips it, so a long one would only outlast the music.
    player_.goToBackground(dice_.pick<double>({0.02, 0.1, 2}));
}

void Fidgets::dawdleUntilTimeIsShort() {
    const auto timer = MainSetting::getTimer();
    const float margin = float(dice_.frames()) / 60;
    player_.waitAtMost(600, [&] {
        // Also gives up when the countdown is missing, paused or frozen, since its time would then
        // never run down to the margin. The null check must stand first, because the later ones
        // use the timer.
        return !timer || !findObject("time_left") || timer->isPause() || frameClock().timeScale() == 0 ||
               timer->getTime() <= margin;
    });
}

void Fidgets::leaveForTitle() {
    const std::vector<Target> way = player_.sees("TitleButton")
                                        ? std::vector<Target>{"TitleButton"}
                                        : std::vector<Target>{"menu_tab", "menu_option_icon", "leave_case"};
    for (const Target& step : way) {
        tapOnceOffered(step);
    }
    // The "yes" is held back when "Tear out" shows, as in endsTheGame.
    if (!player_.reads("Tear out")) {
        tapOnceOffered("select_window/yes");
    }
    // Impatience does not end with the yes.
    for (int left = dice_.below(4); left > 0; --left) {
        pause();
        dice_.oneIn(3) ? pressBack() : tapControl();
    }
}

void Fidgets::tapOnceOffered(const Target& target) {
    // A step that is not offered in time is skipped without an error. The pixel is read only after
    // canTap has held.
    if (player_.waitAtMost(2, [&] { return player_.canTap(target); })) {
        player_.tapAt(*target.aim().pixel);
    }
}

Vec2 Fidgets::anywhere() {
    return {dice_.below(Screen::width()), dice_.below(Screen::height())};
}

Vec2 Fidgets::someControl() {
    const bool mayBeCovered = dice_.oneIn(5);
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    std::vector<Vec2> places;
    for (const BoxCollider* collider : Roster<BoxCollider>::members()) {
        SceneObject& object = collider->object();
        const auto pixel = pixelOf(object.pointToWorld(collider->Center), object);
        if (!pixel || !screen.contains(*pixel) || endsTheGame(object, player_)) {
            continue;
        }
        // Without `mayBeCovered`, a control counts only if the topmost hit at its centre is the
        // object itself.
        if (const auto hit = hitAt(*pixel); mayBeCovered || (hit && hit->object.get() == &object)) {
            places.push_back(*pixel);
        }
    }
    // The fallback is needed, since drawing from an empty list would divide by zero.
    return places.empty() ? anywhere() : dice_.pick(places);
}

} // namespace casebook::test
