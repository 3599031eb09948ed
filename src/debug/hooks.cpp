/*
 * Forwards the game's questions and events to the debug tools, so that callers need none of the
 * tools' own headers. The state lives in the tools; the queries that depend on a debug build check
 * for the factory first.
 */
#include "debug/hooks.h"

#include "debug/debug_load_scene.h"
#include "debug/debug_menu_factory.h"
#include "debug/overlays/debug_log.h"
#include "debug/talk/parts_editor.h"
#include "debug/viewer/debug_event_viewer.h"
#include "dialogue/talk/stage/talk_resources.h"

namespace casebook::debug {

bool hasMenuFactory() {
    return DebugMenuFactory::isInstance();
}

bool isLoadingScenes() {
    // Without a factory, or without a loader on its object, the answer is false and the first
    // scene start is not held up.
    const auto loader = hasMenuFactory() ? DebugMenuFactory::Instance()->object().get<DebugLoadScene>() : nullptr;
    return loader && !loader->isStarted();
}

bool isEditingTalkerParts() {
    // The order matters: each instance is known to exist before it is used.
    return hasMenuFactory() && TalkResources::isInstance() && TalkResources::Instance()->debugPartsOperate;
}

void drawTalkerPartsEditor() {
    // isEditingTalkerParts() has already established that both instances exist.
    if (isEditingTalkerParts() && !DebugMenuFactory::Instance()->isOpenMenu()) {
        drawPartsEditor(*TalkResources::Instance());
    }
}

void trace(std::string_view step) {
    DebugLog::Log(step);
}

bool viewer::isPlaying() {
    return hasMenuFactory() && DebugEventViewer::IsPlayEventViewer();
}

void viewer::selectCase() {
    DebugEventViewer::setup();
}

Routine viewer::fakeProgress() {
    return DebugEventViewer::saveSetup();
}

Routine viewer::playEvent() {
    return DebugEventViewer::play();
}

bool viewer::allowsStartLists() {
    return DebugEventViewer::isPlayAutoEvent();
}

Routine viewer::eventsEnded(std::string reservedScene) {
    return DebugEventViewer::eventsEnded(std::move(reservedScene));
}

void viewer::sceneChanged(const std::string& scene) {
    DebugEventViewer::sceneChanged(scene);
}

} // namespace casebook::debug
