#pragma once

#include "frame/events/event_item_base.h"
#include "frame/service.h"

namespace platform {
class Control;
}

namespace casebook {

/// The event runner. It plays commands and lists and counts them, hosts nearly every routine of the game, and changes
/// the scene once nothing runs.
class EventPlayer final : public Service<EventPlayer> {
public:
    static Handle<EventPlayer> Instance();

    /// Plays one command with its waits.
    Routine callPlayEvent(Handle<SceneObject> obj, Handle<EventItemBase> item);
    /// Plays a list under the input block, up to its first empty entry. The end of the last running list saves.
    Routine startAutoEvent(EventList Objs);
    /// Answers a tap by starting all the commands on the control's object.
    void callTouchEvent(platform::Control& control);

    Routine reserveLoadLevel(std::string next_scene_name);
    bool isReserveNextScene() const { return !reserveNextSceneStr.empty(); }

    bool isPlaying() const { return playCnt > 0 || autoEventPlayCnt > 0; }
    int getPlayEventNum() const { return playCnt; }
    int getPlayAutoEventNum() const { return autoEventPlayCnt; }

    /// While this is set, whatever runs cuts itself short for the return to the title.
    void setRemoveTitleFlg(bool flg) { isRemoveTitle_ = flg; }
    bool isRemoveTitle() const { return isRemoveTitle_; }

private:
    void lateFrame() override;

    Routine playCounted(Handle<SceneObject> obj, Handle<EventItemBase> item);
    Routine playWithoutAfterWait(Handle<SceneObject> obj, std::shared_ptr<EventItemBase> item);
    Routine playEntries(EventList entries);
    Routine playEntry(Handle<SceneObject> entry);
    Routine tellViewerIfIdle() const;

    std::string reserveNextSceneStr;
    int playCnt = 0;
    int autoEventPlayCnt = 0;
    bool isRemoveTitle_ = false;
};

/// Starts a routine on the event runner, where it outlives the object and the scene that asked for it.
Task run(Routine routine);
/// Starts `callPlayEvent` on the event runner.
Task runCommand(Handle<SceneObject> target, Handle<EventItemBase> command);
/// Starts `startAutoEvent` on the event runner.
Task runList(EventList list);

/// Makes a tap on the control play the commands on its object, in place of whatever it did before.
void bindTaps(platform::Control& control);

/// False, without a log line, while there is no event runner.
bool isReturningToTitle();

} // namespace casebook
