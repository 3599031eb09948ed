#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// Holds one event list, and plays it.
class EventAutoPlay : public EventItemBase {
public:
    std::string Comment;
    EventList AutoEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Whether the holder is set, and its list is not empty.
bool holdsList(const Handle<EventAutoPlay>& holder);
/// Plays the list, if there is one, on the event runner.
Routine playListOf(Handle<EventAutoPlay> holder);

/// A stack of event lists: the way back from a screen or a window. Playing it pops and plays the newest, or all.
class EventAutoPlayStack final : public EventItemBase {
public:
    enum class ePlayType { OnePopPlay, AllPopPlay };

    ePlayType PlayType = ePlayType::OnePopPlay;
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void pushEvents(EventList events) { StackEvents.push_back(std::move(events)); }
    std::optional<EventList> popEvents();
    void clear() { StackEvents.clear(); }
    int Count() const { return static_cast<int>(StackEvents.size()); }

private:
    std::vector<EventList> StackEvents;
};

/// Pushes the list of `PushEvents` onto the stack of `StackObj`.
class EventPush final : public EventItemBase {
public:
    Handle<SceneObject> StackObj;
    Handle<SceneObject> PushEvents;
    bool CleanStack = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Drops lists off a stack without playing them.
class EventAutoEventsPop final : public EventItemBase {
public:
    Handle<SceneObject> StackObj;
    bool UseCache = false;
    int PopCount = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

} // namespace casebook
