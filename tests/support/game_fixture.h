#pragma once

#include "frame/events/event_item_base.h"
#include "frame/scenes/scene.h"
#include "support/play_test.h"

namespace casebook::test {

/// A command for fixture scenes. It notes its object's name when it is played, and then lasts for `Seconds`.
class Mark final : public EventItemBase {
public:
    float Seconds = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Makes a stuck player report the input block, the event runner's counters and the main state.
void reportFrameState(Player& player);

/// The real game, as a debug build, on the least content that it runs on: a first scene, a title, and a resident
/// scene with the event runner, the input block, the sound player, the overlays and the save data. Mysteries 0 and 1
/// exist, and 0 is selected. A test adds its own scenes before it starts the game.
///
///     start("- {name: door, Mark: {}, EventFade: {}}");
///     playCommands("door");
class GameFixture : public PlayTest {
protected:
    static constexpr auto residentScene = "static_resources_GBR";

    GameFixture();

    // Content

    /// Adds root objects to a scene, which need not exist yet.
    void addToScene(std::string_view name, std::string_view yaml);
    /// Writes a scene that is loaded as a whole, and gives it the overlay camera.
    void writeTopScene(std::string_view name, std::string_view yaml);
    /// Writes the silent sound "sounds/NAME.wav", and gives its path.
    std::string writeSound(std::string_view name, double seconds);
    /// Gives an effect id a sound. SE_001_LDicede, SE_003_Dicede and SE_004_Return have "decide_large", "decide" and
    /// "back" from the start.
    void addEffect(std::string_view id, std::string_view name, double seconds = 0.25);
    /// A root object that brings a piece of music with its scene.
    std::string music(std::string_view id, std::string_view name, double seconds = 10);

    /// Writes the scenes of mystery 0, under the names that the game looks for: prologue, questions (resident), spot,
    /// option and the search for the criminal. All are bare; `writeScene` replaces one, `addToScene` adds to it. The
    /// setting root has the children "Cards" and "Timer" (one minute).
    void writeCase();

    // Playing. Unless it says otherwise, each of these ends when the game is idle.

    /// Launches the game, which stays in its first scene. A running game is first closed in good order.
    void boot();
    /// Boots, and adds these objects to the first scene.
    void start(std::string_view yaml);
    /// Adds these objects to what is loaded, and lets them have their first run.
    void add(std::string_view yaml);
    void changeScene(eSceneSetter scene);
    /// Boots and enters the case, or resumes it. It is then marked as being played, as a prologue's list would.
    void startCase();

    /// Starts the commands of the named objects as one list, and returns at once.
    void beginList(std::initializer_list<std::string_view> names);
    void beginCommands(std::string_view name) { beginList({name}); }
    void playCommands(std::string_view name);
    /// Plays commands that are written in place, as in `playNew("EventFade: {FadeOut: false}")`.
    void playNew(std::string_view commands);
    void waitUntilIdle();

    // Looking

    /// Nothing is played, no scene change is reserved, and input is not blocked.
    static bool isIdle();
    static bool isBlocked();
    /// The object of that name, active or not. The player gives up when there is none.
    Handle<SceneObject> object(std::string_view name);
    static bool exists(std::string_view name);
    template <class T>
    Handle<T> component(std::string_view name) {
        return object(name)->get<T>();
    }
    /// The names of the objects whose `Mark` has been played since they were last taken.
    static std::vector<std::string> takeMarks();

private:
    int addedScenes_ = 0;
};

} // namespace casebook::test
