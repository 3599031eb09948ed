#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Sets the speed of game time, until something else does. By default it pauses the game.
class EventChangeTimeScale final : public EventItemBase {
public:
    float Scale = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

class EventQuitApplication final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

/// Opens a page in the system's browser.
class EventOpenURL final : public EventItemBase {
public:
    /// The game has none.
    static constexpr auto productPage = "";

    /// An empty one opens nothing.
    std::string URL = productPage;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Shows a movie on the whole screen. The game stands still meanwhile.
class EventPlayMovie final : public EventItemBase {
public:
    std::string iPadFile = "iPad_size.mp4";
    std::string iPhoneFile = "iPhone_size.mp4";
    std::string iPhone5File = "iPhone_size.mp4";

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    const std::string& fileForDevice() const;
};

} // namespace casebook
