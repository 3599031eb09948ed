#pragma once

#include "dialogue/talk/stage/stage_places.h"

namespace platform {
class ClipPlayer;
}

namespace casebook {

/// The stage's choreography: entrances and exits, changes of pose, effect packs, and stepping aside. With `bQuick` a
/// talker is put in its place without a slide.
class StageMoves : public StagePlaces {
public:
    /// Does whatever it takes to have the talker stand there in that pose. Only a talker that stood there already
    /// plays the effect pack.
    Routine setTalkerToAction(int talker, TalkParam::ePose pose, Position pos, TalkParam::eEffectPackType eff_type,
                              bool bQuick);
    /// Brings the reserved talkers in together.
    Routine applyReserve(bool bQuick);
    /// From the wings, or from the place where the talker stands. Nothing happens if it lacks the pose.
    Routine slideIn(int talker, TalkParam::ePose pose, Position pos, bool bQuick);
    /// Nothing happens while the talker is still in motion.
    Routine slideOut(Position pos, bool bQuick);
    /// Each leaves as soon as it has come to rest.
    Routine slideOutAll(bool bQuick);

    /// Cross-fades to the pose, unless the talker is still in motion. For its present pose, `Invalid`, or a pose that
    /// it lacks, only the effect pack plays.
    Routine changePose(TalkParam::ePose pose, Position pos, TalkParam::eEffectPackType eff_type);

    /// Plays the pack, unless an earlier one still plays there. `pose` is not consulted.
    void updateEffect(int talker, TalkParam::ePose pose, Position pos, TalkParam::eEffectPackType eff_type);
    Routine waitUpdateEffect(int talker, Position pos, TalkParam::eEffectPackType eff_type);
    void playTalkerAnimation(Position pos, TalkParam::eTalkerAnimation anim_type);

    // Stepping aside and back. The routines end at once: wait for `isEndAnimationFree`.
    Routine startEscapePosition(Position pos, float offset_x);
    Routine startRecoverPosition(Position pos, float offset_x);

protected:
    /// Takes the effects below the child "Effects", and the talkers' clips below the child "Animations".
    void collectEffects();

private:
    Routine enterWithReserved(int talker, TalkParam::ePose pose, Position pos, bool bQuick);
    void startReserved(bool bQuick);
    Routine finishReserved();
    void appear(int talker, Direction dir);
    void vacate(Position pos);
    void beginCrossFade(int talker, Direction from, Direction to);
    Routine finishCrossFade(int talker, Direction from, Direction to);
    /// Slides out whoever stands there once at rest, and again for whoever has come meanwhile.
    Routine slideOutUntilEmpty(Position pos, bool bQuick);
    void stepTo(TalkPositionParam::eState state, Position pos, float offset_x);

    std::map<std::string, Handle<SceneObject>> effectRes;
    Handle<platform::ClipPlayer> LAnim;
    Handle<platform::ClipPlayer> RAnim;
};

} // namespace casebook
