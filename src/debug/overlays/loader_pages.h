#pragma once

#include "debug/menu/table_page.h"

namespace casebook {

class EventItemBase;

/// A page that loads an overlay's scene, and destroys its root object again.
class LoaderPage : public TablePage {
protected:
    LoaderPage(std::string name, std::string_view scene, std::string_view rootName, std::string_view unload = "Unload")
        : TablePage(std::move(name)), scene_(scene), rootName_(rootName), unload_(unload) {}

    Rows rows() override { return {loadRow()}; }
    Row loadRow() const;

private:
    std::string scene_;
    std::string rootName_;
    std::string unload_;
};

class DebugMenuFPS final : public LoaderPage {
public:
    DebugMenuFPS() : LoaderPage("FPS", "fps", "FPS", "UnLoad") {}
};

class DebugMenuBlockAllIcon final : public LoaderPage {
public:
    DebugMenuBlockAllIcon() : LoaderPage("BlockAllIcon", "block_all_icon", "BlockAllIcon_dbg") {}
};

class DebugMenuShowEvaluationParam final : public LoaderPage {
public:
    DebugMenuShowEvaluationParam() : LoaderPage("EvaParams", "evaluation_param", "DBG_ShowEvaluationParam") {}

private:
    Rows rows() override;
};

/// Also plays any one of the commands that were there when the menu opened.
class DebugMenuEventPlayer final : public LoaderPage {
public:
    DebugMenuEventPlayer() : LoaderPage("EventPlayer", "event_player", "EventPlayer_dbg") {}

    /// Plays the command, or with `isAutoPlay` the list on its object.
    Routine eventUpate(Handle<EventItemBase> eventItem, bool isAutoPlay);

private:
    void created() override;
    Rows rows() override;

    void playCommand(Handle<EventItemBase> command);

    std::vector<Handle<EventItemBase>> eventList_;
    int index_ = 0;
};

} // namespace casebook
