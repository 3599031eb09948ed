#pragma once

#include "frame/vocabulary.h"
#include "platform/motion/clip_player.h"

// For the clips of an object that need not have a player, nor exist any more.
namespace casebook {

inline bool isPlayingClip(const Handle<platform::ClipPlayer>& player) {
    return player && player->isPlaying();
}

inline bool isPlayingClip(const Handle<SceneObject>& object) {
    return object && isPlayingClip(object->get<platform::ClipPlayer>());
}

inline void playClip(const Handle<SceneObject>& object, std::string_view clip) {
    if (const auto player = object ? object->get<platform::ClipPlayer>() : nullptr) {
        player->play(clip);
    }
}

} // namespace casebook
