#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Where an entry of the event viewer starts.
enum class eViewerScene { Prolougue, Prolougue2, Question, Spot, Outline, Info, Battle, Epilogue };

/// An entry of the event viewer: an event, and the progress to fake for it.
struct EventInfo {
    std::string Name;
    int MysteryID = 0;
    /// Part of the key and of the id. It need not be its folder's `CategoryID`.
    int Category = 0;
    /// An object's name, a slash, and the path below that object of the one whose first command is played.
    std::string EventName;
    eViewerScene Scene = eViewerScene::Prolougue;
    std::vector<int> FlagIDs;
    std::vector<int> GlobalFlagIDs;
    std::vector<std::string> CardNames;
    /// The scenes play their own start lists, and the viewer plays nothing.
    bool IsAutoEvent = false;
    /// Replaces the code of the event object's talk.
    std::string EventCode;
    std::vector<std::string> LoadTalkerNames;
    /// Back to the title and the debug menu once the event is over. Otherwise the case goes on as a normal play.
    bool IsAutoReturn = false;
    bool IsSerchCriminalMode = false;
    int SpotNumber = 0;

    void describe(Fields& fields);

    std::string key() const { return format("{}{}{}", Name, Category, MysteryID); }
};

struct DirectoryCategory {
    /// Its place within its case, whatever the scene data says.
    int CategoryID = 0;
    std::string Name;
    std::vector<EventInfo> Events;

    void describe(Fields& fields);
};

struct DirectoryMystery {
    int FileNo = 0;
    int MysteryID = 0;
    std::string Name;
    std::vector<DirectoryCategory> Categorys;

    void describe(Fields& fields);
};

struct DirectoryRoot {
    std::vector<DirectoryMystery> Mysterys;

    void describe(Fields& fields);
};

/// Holds the authored directory.
class DebugEventViewItem final : public Component {
public:
    DirectoryRoot RootDirectoryInfo;

    void describe(Fields& fields) override;
};

} // namespace casebook
