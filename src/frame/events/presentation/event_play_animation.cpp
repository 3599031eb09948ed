/*
 * Starts all clips in one pass, then the sounds, and then waits for the clips if it is told to.
 * startClip hands back the players, and that list is what the wait goes by.
 */
#include "frame/events/presentation/event_play_animation.h"

#include "debug/hooks.h"
#include "frame/scenes/main_start_cache.h"
#include "frame/sound/se_data.h"
#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

constexpr float crossFadeTime = 0.3f;

/// Gives the player that it has asked, if there is one.
Handle<platform::ClipPlayer> startClip(const AnimObj& anim) {
    const auto target = resolveCache(anim.Target, anim.UseCache);
    if (!target) {
        return {};
    }
    // Activated first, so that the clip starts on an active object.
    target->setActiveWithChildren(true);
    const auto player = target->get<platform::ClipPlayer>();
    if (player) {
        player->crossFade(anim.AnimName, anim.IsCrossFade ? crossFadeTime : 0);
    }
    return player;
}

} // namespace

void AnimObj::describe(Fields& fields) {
    fields("Target", Target)("AnimName", AnimName)("IsCrossFade", IsCrossFade)("UseCache", UseCache);
}

void DelaySEParam::describe(Fields& fields) {
    fields("Delay", Delay)("SE", SE);
}

void EventPlayAnimation::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("AnimTarget", AnimTarget)("WaitAnimationEvent", WaitAnimationEvent);
    fields("PlayWithAnimSE", PlayWithAnimSE)("DelaySE", DelaySE);
}

Routine EventPlayAnimation::play(Handle<SceneObject>) {
    std::vector<Handle<platform::ClipPlayer>> players;
    for (const AnimObj& anim : AnimTarget) {
        debug::trace(anim.AnimName);
        // An empty handle is stored too when the target or its player is not found. The wait below
        // counts it as finished.
        players.push_back(startClip(anim));
    }
    PlayWithAnimSE.play();
    for (const DelaySEParam& sound : DelaySE) {
        // Each sound gets a routine of its own, so its delay counts from here and not from the
        // sound before. Delays of 1 and 1.5 are heard after 1 and 1.5 seconds, not 2.5.
        start(playInTurn({{sound.SE, sound.Delay}}));
    }
    if (WaitAnimationEvent) {
        for (const auto& player : players) {
            co_await until([&] { return !player || !player->isPlaying(); });
        }
        debug::trace("Finish Animation");
    }
}

} // namespace casebook
