/*
 * Runs commands and lists as routines and keeps two counters that tell whether anything is still
 * running. A list goes entry by entry: the commands on one entry start together, and the next
 * entry waits until they have all stopped. A scene change is first only reserved by name, and the
 * late frame step carries it out once both counters are back at zero.
 */
#include "frame/events/event_player.h"

#include "debug/hooks.h"
#include "frame/events/block_all_icon.h"
#include "frame/log/debug.h"
#include "frame/scenes/scene_base.h"
#include "platform/controls/control.h"
#include "platform/scenes/scene_loader.h"
#include "save/save_data_mediator.h"

namespace casebook {

Handle<EventPlayer> EventPlayer::Instance() {
    if (!isInstance()) {
        Debug::Log("Not Create Instance ");
    }
    return Service::Instance();
}

Routine EventPlayer::callPlayEvent(Handle<SceneObject> obj, Handle<EventItemBase> item) {
    co_await playCounted(std::move(obj), std::move(item));
    // playCounted has ended by now, so this command's own count no longer makes the runner look
    // busy.
    co_await tellViewerIfIdle();
}

Routine EventPlayer::playCounted(Handle<SceneObject> obj, Handle<EventItemBase> item) {
    // A state change destroys the very command that performs it.
    const auto command = item.pin();
    const Counted running(playCnt);
    // The flag drops before the after-wait, so a list moves on while the runner still counts the command.
    co_await playWithoutAfterWait(obj, command);
    if (command->AfterWaitTime > 0) {
        co_await waitSeconds(command->AfterWaitTime);
    }
}

Routine EventPlayer::playWithoutAfterWait(Handle<SceneObject> obj, std::shared_ptr<EventItemBase> item) {
    item->startPlay();
    // The flag has to drop however the play ends, because playEntry waits for it before moving the
    // list on.
    const Finally stop([&] { item->stopPlay(); });
    if (item->WaitTime > 0) {
        co_await waitSeconds(item->WaitTime);
    }
    if (item->IsOutPutConsole) {
        Debug::Log("Play Event : {}", item->name());
    }
    co_await start(item->play(obj));
}

Routine EventPlayer::startAutoEvent(EventList Objs) {
    co_await playEntries(std::move(Objs));
    // This list's own count is already gone, so a nested list still sees its outer list counted
    // and leaves the saving to it. With a scene reserved, nothing is saved here.
    if (autoEventPlayCnt == 0 && !isReserveNextScene() && SaveDataMediator::isInstance()) {
        SaveDataMediator::Instance()->saveProgress();
    }
    co_await tellViewerIfIdle();
}

Routine EventPlayer::tellViewerIfIdle() const {
    return debug::viewer::isPlaying() && !isPlaying() ? debug::viewer::eventsEnded(reserveNextSceneStr) : Routine();
}

Routine EventPlayer::playEntries(EventList entries) {
    const Handle<SceneObject> first = entries.empty() ? nullptr : entries.front();
    if (first) {
        Debug::Log("startAutoEvent {}", first->name());
    }
    const InputBlock block;
    const Counted running(autoEventPlayCnt);
    for (const Handle<SceneObject>& entry : entries) {
        // The title flag is looked at between entries, so an entry that is under way finishes and
        // the rest are dropped.
        if (!entry || isRemoveTitle_) {
            break;
        }
        co_await playEntry(entry);
    }
    if (first) {
        Debug::Log("Finish Auto Event {}", first->name());
    }
}

Routine EventPlayer::playEntry(Handle<SceneObject> entry) {
    // The pins keep the commands alive, so their playing flag can still be read after one of them
    // has destroyed its object.
    std::vector<std::shared_ptr<EventItemBase>> started;
    for (const auto& command : EventItemBase::commandsOn(*entry)) {
        started.push_back(command.pin());
        start(callPlayEvent(entry, command));
    }
    for (const auto& command : started) {
        co_await until([&] { return !command->isPlayingEvent(); });
    }
}

void EventPlayer::callTouchEvent(platform::Control& control) {
    // A command started now would raise the count and hold back the scene change that is already
    // reserved.
    if (isReserveNextScene()) {
        return;
    }
    for (const auto& command : EventItemBase::commandsOn(control.object())) {
        start(callPlayEvent(control.object(), command));
    }
}

Routine EventPlayer::reserveLoadLevel(std::string next_scene_name) {
    // Only the name is stored. A second call before the change replaces the first, and an empty
    // name cancels the reservation.
    reserveNextSceneStr = std::move(next_scene_name);
    co_await nextFrame();
}

void EventPlayer::lateFrame() {
    if (!isReserveNextScene() || isPlaying()) {
        return;
    }
    // Taking the name out clears the reservation, so the next frame does not load the same scene
    // again.
    const std::string scene = std::exchange(reserveNextSceneStr, {});
    platform::scenes().load(scene, platform::LoadMode::Whole, &SceneBase::requireOneAmong);
    if (debug::viewer::isPlaying()) {
        debug::viewer::sceneChanged(scene);
    }
    Debug::Log("Change Scene !! = {}", scene);
}

Task run(Routine routine) {
    return EventPlayer::Instance()->start(std::move(routine));
}

Task runCommand(Handle<SceneObject> target, Handle<EventItemBase> command) {
    return run(EventPlayer::Instance()->callPlayEvent(std::move(target), std::move(command)));
}

Task runList(EventList list) {
    return run(EventPlayer::Instance()->startAutoEvent(std::move(list)));
}

void bindTaps(platform::Control& control) {
    control.setHandler({EventPlayer::Instance(), &EventPlayer::callTouchEvent});
}

bool isReturningToTitle() {
    // The existence test comes first because Instance writes a log line when there is no runner.
    return EventPlayer::isInstance() && EventPlayer::Instance()->isRemoveTitle();
}

} // namespace casebook
