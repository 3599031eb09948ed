#pragma once

#include "platform/engine.h"
#include "platform/input/input_event.h"
#include "support/target.h"

#include <deque>

namespace casebook::test {

/// Ends a test whose player cannot go on. It tells what they tried, and what the game is doing.
class PlayerStuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Plays the real game without a screen, at 60 frames a second of simulated time, and only as a person can: by pressing
/// the screen where things are drawn. Like a person it waits for a thing to come to rest within reach.
///
/// Places and distances are pixels from the bottom left of the screen, which is 960 x 640 until it is resized.
class Player {
public:
    using Vec2 = platform::Vec2;
    using Condition = std::function<bool()>;

    /// Plays on a fixture's engine, and launches it with the fixture's options. The calendar starts at 10:00 on
    /// 14 March 2024, and follows the simulated time through every restart.
    Player(platform::EngineOptions& options, std::optional<platform::Engine>& engine);
    virtual ~Player() = default;

    /// How many seconds the player waits for anything, where a call does not say.
    double patience = 20;
    /// Called at the end of every frame. By throwing it breaks off whatever the player is doing.
    std::function<void()> afterEachFrame;

    /// Starts a new run with that scene, and runs its first frame.
    void launch(std::string firstScene = "game_initialize");
    /// Closes the program in good order and launches it again on the same store.
    void restart();
    /// Launches it again after a power cut.
    void killAndRestart();
    /// Leaves the program for that long, and comes back.
    void goToBackground(double seconds = 1);
    /// Holds through restarts.
    void resizeWindow(glm::ivec2 size);
    bool hasQuit() const;

    /// Fails when the thing stays hidden, off screen, covered or disabled.
    void tap(const Target& target);
    /// Taps the thing if it can be tapped now, and still can when it has come to rest. Whether it could at first.
    bool tryTap(const Target& target);
    /// Taps where the thing is drawn, whatever takes the touch: for showing that it does not react.
    void tapOver(const Target& target);
    void tapAt(Vec2 pixel);
    /// In the middle.
    void tapScreen();

    /// The finger comes to rest before it lifts.
    void drag(const Target& target, Vec2 by, double seconds = 0.3);
    void dragFrom(Vec2 pixel, Vec2 by, double seconds = 0.3);
    /// The finger lifts in full motion.
    void fling(const Target& target, Vec2 by, double seconds = 0.1);
    /// Two fingers that move together from the middle of the screen.
    void pan(Vec2 by, double seconds = 0.3);
    /// Drags a slider's knob to that value.
    void slide(const Target& slider, float value);
    /// Drags the list that holds the item until the item rests in its middle.
    void scrollTo(const Target& item);

    // One finger, step by step. Each takes a frame.
    void press(Vec2 pixel);
    void moveTo(Vec2 pixel);
    void release();

    void pressKey(platform::Key key);
    void type(std::string text);

    void waitFrames(int count = 1);
    void wait(double seconds);
    /// Tests at once and after every frame. `what` names the condition in the report.
    void waitUntil(std::string_view what, const Condition& condition, std::optional<double> seconds = {});
    /// Whether the condition came to hold in time.
    bool waitAtMost(double seconds, const Condition& condition);
    /// Until the thing can be tapped and has come to rest; gives the place.
    Vec2 waitFor(const Target& target);
    void waitForText(std::string_view words);

    bool canTap(const Target& target) const { return target.aim().obstacle.empty(); }
    /// Whether the thing is drawn on the screen.
    bool sees(const Target& target) const { return target.aim().pixel.has_value(); }
    /// Whether a visible text contains these words. The screen is read at the first look after a frame, and that
    /// reading holds until the next frame.
    bool reads(std::string_view words) const;
    std::vector<std::string> texts() const;
    /// The sounds that have started since they were last taken, by their files' names without folder or extension.
    std::vector<std::string> takeSounds() { return std::exchange(*sounds_, {}); }
    /// How loud that sound plays now; none when it does not.
    std::optional<float> volumeOf(std::string_view sound) const;
    /// Draws the frame into NAME.png if the variable CASEBOOK_SHOTS names a folder.
    void shot(std::string_view name) const;

    /// Adds a line of the game's own to what a stuck player reports.
    void addToReport(std::string heading, std::function<std::string()> describe);
    [[noreturn]] void giveUp(std::string_view problem);

private:
    Aim waitForAim(const Target& target, bool mustReach);
    void tapOn(const Target& target, Vec2 pixel);
    void sweep(std::vector<Vec2> fingers, Vec2 by, double seconds, int restFrames);
    void runFrame(double seconds);
    /// The game's own share of a frame, which a subclass may measure.
    virtual void runEngine(platform::Engine& engine, double seconds) { engine.frame(seconds); }
    void note(std::string action);

    platform::EngineOptions& options_;
    std::optional<platform::Engine>& engine_;
    std::string firstScene_;
    std::optional<glm::ivec2> windowSize_;
    // Shared with the engine, which may outlive the player.
    std::shared_ptr<double> secondsPlayed_ = std::make_shared<double>();
    std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();

    Vec2 finger_{0};
    /// What the screen showed after the last frame, read at the first look: drawing does not change it.
    mutable std::optional<std::vector<std::string>> screenTexts_;
    std::deque<std::string> lastActions_;
    std::vector<std::pair<std::string, std::function<std::string()>>> reportLines_;
};

} // namespace casebook::test
