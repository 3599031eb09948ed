#pragma once

#include "frame/vocabulary.h"
#include "platform/motion/clip_player.h"

// For the clips of an object that need not have a player, nor exist any more.
namespace casebook {

void playClip(const Handle<SceneObject>& object, std::string_view clip);

bool isPlayingClip(const Handle<platform::ClipPlayer>& player);
bool isPlayingClip(const Handle<SceneObject>& object);
bool isPlayingClip(const Handle<SceneObject>& object, std::string_view clip);

/// Waits until the object plays no clip.
Routine untilClipEnds(Handle<SceneObject> object);
/// Plays the clip, and waits until it has ended or another has taken its place.
Routine playWholeClip(Handle<SceneObject> object, std::string clip);

} // namespace casebook
