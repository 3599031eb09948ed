#pragma once

#include "debug/viewer/directory.h"
#include "frame/scenes/scene.h"

namespace casebook {

/// Plays one authored event of any case on demand, through the normal case start and in save slot 0. The first of
/// these components hands over the directory; all else is class-wide and lasts for the run.
class DebugEventViewer final : public Component {
public:
    Handle<DebugEventViewItem> EventViewItem;

    void describe(Fields& fields) override;

    /// Null until a viewer has been created.
    static const DirectoryRoot* getRootDirectory();
    /// Of two entries with one key, the first. Null, with a warning, for an unknown key.
    static const EventInfo* getEventInfo(std::string_view key);
    /// Adds a case in the order of file numbers, unless its number is taken.
    static void insertMystery(DirectoryMystery mystery);

    /// Closes the debug menu, and enters the entry's scene once the event runner is idle.
    static void startPlay(const EventInfo& entry);
    /// From the choice of an entry until its play ends.
    static bool IsPlayEventViewer();
    static void setCurrentItem(const EventInfo& entry);
    /// Null before the first choice.
    static const EventInfo* getCurrentItem();
    static bool isPlayAutoEvent() { return getCurrentItem()->IsAutoEvent; }

    // What the case start calls during a play.
    static void setup();
    static Routine saveSetup();
    static Routine play();

    // What the event runner calls during a play.
    static Routine eventsEnded(std::string reservedScene);
    static void sceneChanged(const std::string& scene);

    /// Covers the screen and reserves the scene.
    static Routine changeScene(eSceneSetter scene);
    /// Makes every way out of the scene that has just been loaded lead to the title.
    static Routine customChangeScene(std::string nextSceneName);

    static bool isMainScene(eViewerScene scene) { return scene != eViewerScene::Epilogue; }
    static eMainState getMainState(eViewerScene scene);
    /// For what is no main scene.
    static eSceneSetter getScene(eViewerScene scene);

    // The two sides of an `EventName`'s first slash. A path that has none, or begins with it, is both.
    static std::string getRootObjectName(const std::string& path);
    static std::string getEventObjectName(const std::string& path);

private:
    void created() override;
};

} // namespace casebook
