/*
 * Plays the program from outside: it posts touches, keys and text as input events, runs frames,
 * and looks at the texts, objects and sounds that result. Gestures on a target first wait until it
 * rests, then post their events with frames in between. Time passes in `runFrame` alone, which
 * also drops the cached texts and calls the test's hook. A wait that runs out ends in `giveUp`,
 * which throws with a report of the game's state and the last actions.
 */
#include "support/player.h"

#include "platform/audio/voice.h"
#include "platform/controls/pointer_router.h"
#include "platform/controls/scroll_list.h"
#include "platform/controls/slider.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/text/visible_texts.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/scheduler.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace casebook::test {

using namespace platform;

namespace {

constexpr double frameTime = 1.0 / 60;
/// What moves fewer pixels than this in a frame is at rest, so that a button may bob.
constexpr float restingSpeed = 1;
/// Long enough for a list to forget the finger's speed.
constexpr int framesOfRest = 20;
constexpr size_t actionsReported = 8;

// Rounds to the nearest frame: 0.25 s is 15 frames, and 0.005 s is none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / frameTime));
}

Vec2 middleOfScreen() {
    return Screen::size() / 2;
}

// Compares two looks at a target. If either has no pixel, it does not count as resting.
bool isResting(const Aim& before, const Aim& now) {
    return before.pixel && now.pixel && distance(*before.pixel, *now.pixel) < restingSpeed;
}

// A clip named `sounds/back.wav` is called "back".
std::string soundName(const AudioClip& clip) {
    return std::filesystem::path(clip.name()).stem();
}

} // namespace

Player::Player(EngineOptions& options, std::optional<Engine>& engine) : options_(options), engine_(engine) {
    options_.calendar = [played = secondsPlayed_] {
        using namespace std::chrono;
        // The date follows the played time, not the machine's clock, so runs repeat exactly. After
        // 90.9 played seconds it is 10:01:30. A relaunch does not set it back.
        return local_days(2024y / March / 14) + 10h + seconds(static_cast<long>(*played));
    };
}

// The program

void Player::launch(std::string firstScene) {
    firstScene_ = std::move(firstScene);
    note(format("launch {}", firstScene_));
    // Destroys an engine that is still there, without closing it. `killAndRestart` relies on this,
    // while `restart` calls `close` first.
    engine_.emplace(options_);
    // A new engine gets the size last asked for, so a resized window outlasts a restart.
    if (windowSize_) {
        Screen::setWindowSize(*windowSize_);
    }
    // Set before the scene is loaded, so that sounds from its first frame are heard too.
    Voice::listen([sounds = sounds_](const AudioClip& clip) { sounds->push_back(soundName(clip)); });
    scenes().load(firstScene_, LoadMode::Whole);
    waitFrames();
}

void Player::restart() {
    engine_->close();
    launch(firstScene_);
}

void Player::killAndRestart() {
    launch(firstScene_);
}

// One ordinary frame passes in the background. The whole absence then arrives as the length of a
// single frame after the return, so 60 s away is one step of 60 s.
void Player::goToBackground(double seconds) {
    note("go to the background");
    Input::post(CancelEvent{});
    engine_->setInBackground(true);
    waitFrames();
    engine_->setInBackground(false);
    runFrame(seconds);
}

void Player::resizeWindow(glm::ivec2 size) {
    windowSize_ = size;
    Screen::setWindowSize(size);
    // No frame is run here, so the texts cached for the old size must be dropped by hand.
    screenTexts_.reset();
}

bool Player::hasQuit() const {
    return isQuitting();
}

// Touching

void Player::tap(const Target& target) {
    tapOn(target, waitFor(target));
}

// Returns false at once if the target cannot be reached at first look, where `tap` would wait for
// it.
bool Player::tryTap(const Target& target) {
    Aim aim = target.aim();
    if (!aim.obstacle.empty()) {
        return false;
    }
    // Puts a frame between the first look and the next. Two looks in the same frame would make a
    // moving target seem at rest.
    waitFrames();
    waitUntil(format("{} rests", target.description()), [&] {
        const Aim before = std::exchange(aim, target.aim());
        // An obstacle that appears meanwhile ends the wait as well, so a target that goes away
        // does not make the player give up.
        return !aim.obstacle.empty() || isResting(before, aim);
    });
    if (aim.obstacle.empty()) {
        tapOn(target, *aim.pixel);
    }
    return true;
}

void Player::tapOn(const Target& target, Vec2 pixel) {
    note(format("tap {}", target.description()));
    press(pixel);
    release();
}

// Taps where the target is even if something covers it, so the touch may land on the cover.
void Player::tapOver(const Target& target) {
    tapAt(*waitForAim(target, false).pixel);
}

void Player::tapAt(Vec2 pixel) {
    // Looked up before the press, which may change what lies there.
    const auto hit = hitAt(pixel);
    note(format("tap at {}, {}, on {}", pixel.x, pixel.y, hit ? hit->object->path() : "nothing"));
    press(pixel);
    release();
}

void Player::tapScreen() {
    tapAt(middleOfScreen());
}

void Player::drag(const Target& target, Vec2 by, double seconds) {
    dragFrom(waitFor(target), by, seconds);
}

void Player::dragFrom(Vec2 pixel, Vec2 by, double seconds) {
    // The finger stays still before it is lifted, so the list is not flung. `fling` lifts it at
    // once to keep the speed.
    sweep({pixel}, by, seconds, framesOfRest);
}

void Player::fling(const Target& target, Vec2 by, double seconds) {
    sweep({waitFor(target)}, by, seconds, 0);
}

// Two fingers, 80 pixels apart, move side by side, so their distance stays the same.
void Player::pan(Vec2 by, double seconds) {
    const Vec2 apart(40, 0);
    sweep({middleOfScreen() - apart, middleOfScreen() + apart}, by, seconds, 0);
}

// Moves all fingers together in equal steps. `share` is the part of the way covered, and `post`
// places each finger by it, so a release happens where the finger last was. Over 0.25 s, a sweep
// of 300 pixels takes 15 steps of 20.
void Player::sweep(std::vector<Vec2> fingers, Vec2 by, double seconds, int restFrames) {
    float share = 0;
    const auto post = [&](Phase phase) {
        for (std::int64_t id = 0; const Vec2 start : fingers) {
            Input::post(TouchEvent{phase, start + by * share, id++});
        }
    };
    post(Phase::Pressed);
    // A hook of `afterEachFrame` may break off the sweep. Its fingers are lifted all the same, since one left down
    // would swallow every later tap.
    try {
        waitFrames();
        // At least one step, so that even a sweep of no duration covers the whole way.
        const int steps = std::max(framesIn(seconds), 1);
        for (int step = 1; step <= steps; ++step) {
            share = float(step) / float(steps);
            post(Phase::Moved);
            waitFrames();
        }
        waitFrames(restFrames);
    } catch (...) {
        post(Phase::Released);
        throw;
    }
    post(Phase::Released);
    waitFrames();
    note(format("drag {} finger(s) by {}, {}", fingers.size(), by.x, by.y));
}

void Player::slide(const Target& target, float value) {
    const auto slider = waitForAim(target, true).object->get<Slider>();
    if (!slider) {
        giveUp(format("{} is no slider", target.description()));
    }
    const auto pixelAt = [&](float share) { return pixelOf(slider->pointAt(share), slider->object()).value(); };
    const float from = slider->value();
    press(pixelAt(from));
    // A small change goes by way of the far end, or it would be a tap.
    if (Input::isWithinDragThreshold(pixelAt(from), pixelAt(value))) {
        // Goes to the end farther from the start: from 0.4 to 0.42, the finger moves to 1 and then
        // back to 0.42.
        moveTo(pixelAt(from < 0.5f ? 1 : 0));
    }
    moveTo(pixelAt(value));
    release();
    note(format("slide {} to {}", target.description(), value));
}

// Drags the list until the item is the one it has snapped to. One stroke may fall short or
// overshoot, so each pass waits for rest and measures again. A list of 5 items gets at most 11
// passes.
void Player::scrollTo(const Target& target) {
    Handle<ListItem> item;
    waitUntil(format("{} is in a list", target.description()), [&] {
        for (const auto& object : target.objects()) {
            if (item = object->getAbove<ListItem>(); item && item->list()) {
                return true;
            }
        }
        return false;
    });
    const auto list = item->list();
    for (int strokes = 0; strokes <= 2 * list->count(); ++strokes) {
        waitUntil("the list rests", [&] { return !list->isScrolling(); });
        if (list->snappedItem() == item) {
            return;
        }
        const Vec2 grip = waitFor(Handle<SceneObject>(list->object()));
        const auto pixelAt = [&](Vec2 point) { return pixelOf({point, 0}, list->object()).value(); };
        const Vec2 middle = pixelAt(list->window().center());
        // The way from the item's middle to the window's middle, in pixels, is the way the finger
        // has to go.
        dragFrom(grip, middle - pixelAt(item->object().pointToWorld({item->area().center(), 0})));
    }
    giveUp(format("{} does not come to the middle of its list", target.description()));
}

void Player::press(Vec2 pixel) {
    // Remembers the position, because `release` lifts the finger where it was last put.
    Input::post(TouchEvent{Phase::Pressed, finger_ = pixel});
    waitFrames();
}

void Player::moveTo(Vec2 pixel) {
    Input::post(TouchEvent{Phase::Moved, finger_ = pixel});
    waitFrames();
}

void Player::release() {
    Input::post(TouchEvent{Phase::Released, finger_});
    waitFrames();
}

void Player::pressKey(Key key) {
    // Down and up go into separate frames, so that the game sees the key held for one.
    for (const bool isDown : {true, false}) {
        Input::post(KeyEvent{key, isDown});
        waitFrames();
    }
    note(format("press the key {}", key));
}

void Player::type(std::string text) {
    note(format("type \"{}\"", text));
    Input::post(TextEvent{std::move(text)});
    waitFrames();
}

// Waiting

void Player::runFrame(double seconds) {
    *secondsPlayed_ += seconds;
    // The cached texts belong to the frame before, and the hook below may ask for new ones.
    screenTexts_.reset();
    runEngine(*engine_, seconds);
    if (afterEachFrame) {
        afterEachFrame();
    }
}

void Player::waitFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame(frameTime);
    }
}

void Player::wait(double seconds) {
    waitFrames(framesIn(seconds));
}

// Looks before the first frame and again after the last: 0.05 s gives 3 frames and up to 4 looks.
// With 0 s it looks once and runs nothing.
bool Player::waitAtMost(double seconds, const Condition& condition) {
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        waitFrames();
    }
    return true;
}

void Player::waitUntil(std::string_view what, const Condition& condition, std::optional<double> seconds) {
    if (!waitAtMost(seconds.value_or(patience), condition)) {
        giveUp(format("Waited {} s in vain until {}", seconds.value_or(patience), what));
    }
}

// Returns once two looks, a frame apart, find the target at rest, so the aim always has a pixel.
// With `mustReach` false, an obstacle does not hold it up.
Aim Player::waitForAim(const Target& target, bool mustReach) {
    Aim aim;
    const auto isReady = [&] {
        const Aim before = std::exchange(aim, target.aim());
        return isResting(before, aim) && (!mustReach || aim.obstacle.empty());
    };
    if (!waitAtMost(patience, isReady)) {
        giveUp(format("Cannot touch {}: {}", target.description(),
                      aim.obstacle.empty() ? "it keeps moving" : aim.obstacle));
    }
    return aim;
}

Vec2 Player::waitFor(const Target& target) {
    return *waitForAim(target, true).pixel;
}

void Player::waitForText(std::string_view words) {
    waitUntil(format("the screen says \"{}\"", words), [&] { return reads(words); });
}

// Looking and listening

bool Player::reads(std::string_view words) const {
    // The words must lie within a single text, in the same case. Words spread over two labels are
    // not found.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

std::vector<std::string> Player::texts() const {
    if (!screenTexts_) {
        screenTexts_ = visibleTexts();
    }
    // A copy, so that the widgets, which are read afresh on each call, do not pile up in the
    // cache.
    std::vector<std::string> texts = *screenTexts_;
    for (const GuiWidget& widget : Gui::widgets()) {
        if (widget.isVisible()) {
            texts.push_back(widget.text);
        }
    }
    return texts;
}

// The volume of the first matching voice that is playing. No value means that none is, which
// differs from one playing at volume 0.
std::optional<float> Player::volumeOf(std::string_view sound) const {
    for (const auto& voice : Voice::all()) {
        if (soundName(*voice->clip()) == sound && !voice->isOver() && !voice->isPaused()) {
            return voice->volume;
        }
    }
    return std::nullopt;
}

void Player::shot(std::string_view name) const {
    // Without a folder in this variable, no picture is taken.
    if (const char* folder = std::getenv("CASEBOOK_SHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        Offscreen().capture().savePng(std::filesystem::path(folder) / format("{}.png", name));
    }
}

// The report

void Player::note(std::string action) {
    lastActions_.push_back(format("{:.2f} s: {}", *secondsPlayed_, action));
    // The ninth action pushes out the first.
    if (lastActions_.size() > actionsReported) {
        lastActions_.pop_front();
    }
}

void Player::addToReport(std::string heading, std::function<std::string()> describe) {
    reportLines_.emplace_back(std::move(heading), std::move(describe));
}

// Never returns, so callers may use what they checked without a further test. The report is built
// from the live game before the throw, while the engine still stands.
void Player::giveUp(std::string_view problem) {
    std::string report = format("{}\n", problem);
    const auto addList = [&](std::string_view heading, const auto& lines) {
        report += format("{}:\n    {}\n", heading, fmt::join(lines, "\n    "));
    };
    const auto hit = hitAt(middleOfScreen());
    report += format("Time: {:.2f} s, at scale {}\n", *secondsPlayed_, frameClock().timeScale());
    report += format("A press in the middle hits: {}\n",
                     hit ? format("{} at depth {}", hit->object->path(), hit->object->depth()) : "nothing");
    for (const auto& [heading, describe] : reportLines_) {
        report += format("{}: {}\n", heading, describe());
    }
    addList("Last actions", lastActions_);
    addList("Visible texts", texts());
    addList("Running routines", scheduler().describeRunning());
    shot("stuck");
    throw PlayerStuck(report);
}

} // namespace casebook::test
