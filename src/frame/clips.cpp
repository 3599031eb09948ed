/*
 * Plays and watches clips through handles that may be empty. Without an object or a player,
 * playing does nothing and no clip counts as running, so the waits end instead of hanging.
 */
#include "frame/clips.h"

namespace casebook {
namespace {

Handle<platform::ClipPlayer> playerOf(const Handle<SceneObject>& object) {
    return object ? object->get<platform::ClipPlayer>() : nullptr;
}

} // namespace

void playClip(const Handle<SceneObject>& object, std::string_view clip) {
    if (const auto player = playerOf(object)) {
        player->play(clip);
    }
}

bool isPlayingClip(const Handle<platform::ClipPlayer>& player) {
    return player && player->isPlaying();
}

bool isPlayingClip(const Handle<SceneObject>& object) {
    return isPlayingClip(playerOf(object));
}

bool isPlayingClip(const Handle<SceneObject>& object, std::string_view clip) {
    const auto player = playerOf(object);
    return player && player->isPlaying(clip);
}

Routine untilClipEnds(Handle<SceneObject> object) {
    // The handle is asked afresh at each check, so the wait also ends if the object goes away
    // meanwhile.
    co_await until([&] { return !isPlayingClip(object); });
}

Routine playWholeClip(Handle<SceneObject> object, std::string clip) {
    playClip(object, clip);
    co_await until([&] { return !isPlayingClip(object, clip); });
}

} // namespace casebook
