/*
 * Builds the rows of the debug menu pages that bring an overlay scene in and out, and carries out
 * their presses. No page records whether its overlay is loaded: loadRow looks the root object up
 * by name each time it builds its row. The event page also draws on a list of commands gathered in
 * created, which rows prunes before picking from it.
 */
#include "debug/overlays/loader_pages.h"

#include "debug/overlays/debug_evaluation_param.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "platform/scenes/scene_loader.h"

namespace casebook {

Row LoaderPage::loadRow() const {
    if (const auto overlay = findObject(rootName_)) {
        return Row::button(unload_, [overlay] { overlay->destroy(); });
    }
    // Additive leaves the scenes already loaded in place, so the overlay joins the running game
    // instead of replacing it.
    return Row::button("Load", [this] { platform::scenes().load(scene_, platform::LoadMode::Additive); });
}

TablePage::Rows DebugMenuShowEvaluationParam::rows() {
    const auto overlay = DebugEvaluationParam::Instance();
    if (!overlay) {
        return {loadRow()};
    }
    return {
        loadRow(),
        Row::number("FontScale ", overlay->getSpriteCharaSize(), {16, 64},
                    [overlay](float size) { overlay->setSpriteCharaSize(size); }),
    };
}

void DebugMenuEventPlayer::created() {
    eventList_ = findComponents<EventItemBase>();
}

TablePage::Rows DebugMenuEventPlayer::rows() {
    // The game goes on under the menu, and takes its commands with it.
    std::erase(eventList_, nullptr);
    if (eventList_.empty()) {
        return {};
    }
    // Pruning may have shortened the list under a kept index: with index 4 and three entries left
    // it becomes 2. The empty list has already returned, so the upper bound is never below 0.
    index_ = std::min(index_, static_cast<int>(eventList_.size()) - 1);
    const auto command = eventList_[index_];
    return {
        Row::picker(command->name(), index_, eventList_.size()).onPress([=, this] { playCommand(command); }),
        loadRow(),
    };
}

void DebugMenuEventPlayer::playCommand(Handle<EventItemBase> command) {
    Debug::LogWarning("##################################");
    Debug::LogWarning("Since run debug was carried out, it does not work correctly");
    Debug::LogWarning("##################################");
    // An EventAutoPlay on the command's object decides the route: its whole AutoEvents list is
    // then played, not the picked command alone.
    run(eventUpate(command, bool(command->object().get<EventAutoPlay>())));
}

Routine DebugMenuEventPlayer::eventUpate(Handle<EventItemBase> eventItem, bool isAutoPlay) {
    if (isAutoPlay) {
        co_await runList(eventItem->object().get<EventAutoPlay>()->AutoEvents);
    } else {
        co_await runCommand(object(), eventItem);
    }
}

} // namespace casebook
