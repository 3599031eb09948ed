/*
 * Moves talkers in and out of the four places, cross-fades their poses, and plays their effects
 * and clips. `setTalkerToAction` picks the step from who stands at the place, and the other
 * routines carry it out. The record of who stands where is updated as a slide-in or pose change
 * begins, so that record, not the picture, tells other routines what is there. Waits ask again for
 * the state of animations and places, since several routines may run at the same time.
 */
#include "dialogue/talk/stage/stage_moves.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/motion/clip_player.h"
#include "platform/world/children.h"

namespace casebook {
namespace {

using TalkParam::eEffectPackType;
using TalkParam::ePose;
using State = TalkPositionParam::eState;

const TalkTalkerParam& measures() {
    return TalkSetting::Instance()->talker;
}

float slideTime(bool bQuick) {
    return bQuick ? 0 : measures().SlideInSpeed;
}

} // namespace

void StageMoves::collectEffects() {
    if (const auto effects = object().child("Effects")) {
        for (const auto& effect : effects->children()) {
            // Only active children are taken, then hidden until played. A second call finds them
            // inactive and leaves the stored entries as they are.
            if (effect->isActive()) {
                effectRes[effect->name()] = effect;
                effect->setActiveWithChildren(false);
            }
        }
    }
    LAnim = platform::getOnChild<platform::ClipPlayer>(object(), "Animations/L_anime");
    RAnim = platform::getOnChild<platform::ClipPlayer>(object(), "Animations/R_anime");
}

// An empty place is entered together with the reserved talkers, another talker is replaced, the
// same pose only gets its effect, and a new pose is cross-faded. `eff_type` counts only in the
// last two cases.
Routine StageMoves::setTalkerToAction(int talker, ePose pose, Position pos, eEffectPackType eff_type, bool bQuick) {
    if (!isExistTalker(pos)) {
        co_await enterWithReserved(talker, pose, pos, bQuick);
    } else if (!isExistTalker(pos, talker)) {
        // Must finish first, because `slideIn` makes whoever still stands at the place vanish
        // without a slide.
        co_await run(slideOutUntilEmpty(pos, bQuick));
        co_await run(slideIn(talker, pose, pos, bQuick));
    } else if (isExistTalker(pos, talker, pose)) {
        updateEffect(talker, pose, pos, eff_type);
    } else {
        co_await run(changePose(pose, pos, eff_type));
    }
    co_await nextFrame();
}

Routine StageMoves::enterWithReserved(int talker, ePose pose, Position pos, bool bQuick) {
    // Not awaited, so that the reserved talkers start to slide alongside this one.
    run(slideIn(talker, pose, pos, bQuick));
    startReserved(bQuick);
    co_await until([&] { return isEndAnimationFree(pos); });
    co_await finishReserved();
}

Routine StageMoves::applyReserve(bool bQuick) {
    startReserved(bQuick);
    co_await finishReserved();
}

void StageMoves::startReserved(bool bQuick) {
    for (const Position pos : AllPositions) {
        run(slideIn(reservedFor(pos).Talker, reservedFor(pos).Pose, pos, bQuick));
    }
}

Routine StageMoves::finishReserved() {
    for (const Position pos : AllPositions) {
        co_await until([&] { return isEndAnimationWithPos(reservedFor(pos).Talker, reservedFor(pos), pos); });
    }
    // Comes last, because the waits above still read the reservations.
    clearReserve();
}

Routine StageMoves::slideIn(int talker, ePose pose, Position pos, bool bQuick) {
    const Direction dir = TalkParam::getPosePosition(pose, pos);
    const auto script = talkerWith(talker, dir);
    if (!script) {
        co_return;
    }
    Vec2 from = script->getTalkerPosition_Hide(pos);
    const Position oldPos = getTalkPos(talker);
    // The old place and direction must be read before the reset below wipes them.
    const Direction oldDir = directionAt(oldPos);
    // The order matters. Clearing the old place first keeps `vacate` from hiding this talker when
    // the old and new places are the same, and vacating before the new entry is set keeps it from
    // removing the newcomer.
    resetTalkPositionParam(oldPos);
    vacate(pos);
    setTalkPositionParam(talker, pose, pos, State::Normal);

    if (oldPos == Position::Invalid) {
        appear(talker, dir);
    } else {
        from = script->getCurrentPosition(oldDir);
        // Going from `RightFront` to `LeftFront` in the same pose changes the direction (0 to 1000
        // for `Normal`) and cross-fades; going to `RightBack` only slides.
        if (oldDir != dir) {
            beginCrossFade(talker, oldDir, dir);
            start(finishCrossFade(talker, oldDir, dir));
        }
    }
    // The depth of the new place holds for the whole slide; only x and y travel.
    const float z = measures().getTalkerPos_Z(pos);
    co_await run(moveWithWait(talker, dir, {from, z}, {script->getTalkerPosition(pos), z}, slideTime(bQuick)));
}

void StageMoves::appear(int talker, Direction dir) {
    setActivePose(talker, dir, true);
    // A fade from 1 to 1 in no time makes the pose opaque, since an earlier cross-fade may have
    // left it at 0.
    run(fade(talker, dir, 1, 1, 0));
    startAnimationEye(talker, dir);
    resetAnimationMoutch(talker, dir);
}

/// Whoever stands there vanishes.
void StageMoves::vacate(Position pos) {
    if (const auto script = talkerAt(pos)) {
        script->setActivePose(directionAt(pos), false);
    }
    resetTalkPositionParam(pos);
}

Routine StageMoves::slideOut(Position pos, bool bQuick) {
    // Gives up instead of waiting; `slideOutUntilEmpty` does the waiting and tries again.
    if (!isEndAnimationFree(pos)) {
        co_return;
    }
    const int talker = getTalker(pos);
    if (const auto script = talkerAt(pos)) {
        const float z = measures().getTalkerPos_Z(pos);
        const Vec2 from = script->getCurrentPosition(directionAt(pos));
        const Vec2 to = script->getTalkerPosition_Hide(pos);
        co_await run(moveWithWait(talker, directionAt(pos), {from, z}, {to, z}, slideTime(bQuick)));
    }
    // Somebody else may have taken the place during the slide, and must not be removed.
    if (isExistTalker(pos, talker)) {
        vacate(pos);
    }
}

Routine StageMoves::slideOutAll(bool bQuick) {
    for (const Position pos : AllPositions) {
        // All four places empty side by side; the wait below ends once none has a talker.
        run(slideOutUntilEmpty(pos, bQuick));
    }
    co_await until(
        [this] { return std::ranges::none_of(AllPositions, [this](Position pos) { return isExistTalker(pos); }); });
}

Routine StageMoves::slideOutUntilEmpty(Position pos, bool bQuick) {
    // A loop, because `slideOut` may give up, or a new talker may arrive meanwhile.
    while (isExistTalker(pos)) {
        co_await until([&] { return isEndAnimationFree(pos); });
        co_await slideOut(pos, bQuick);
    }
}

Routine StageMoves::changePose(ePose pose, Position pos, eEffectPackType eff_type) {
    if (!isExistTalker(pos)) {
        co_return;
    }
    const int talker = getTalker(pos);
    // Without a usable new pose the old one stays, and only the effect is played.
    if (isExistTalker(pos, talker, pose) || pose == ePose::Invalid || !isContainsTalker(talker, pose, pos)) {
        updateEffect(talker, pose, pos, eff_type);
        co_return;
    }
    // A request during a running animation is dropped, along with its effect.
    if (!isEndAnimationFree(pos)) {
        co_return;
    }
    const Direction oldDir = directionAt(pos);
    // Set before the fade and the effect, which read the new direction from it. The state is
    // carried over, so an escaped talker stays escaped.
    setTalkPositionParam(talker, pose, pos, getPositionParam(pos).getState());
    beginCrossFade(talker, oldDir, directionAt(pos));
    updateEffect(talker, pose, pos, eff_type);
    co_await finishCrossFade(talker, oldDir, directionAt(pos));
}

void StageMoves::beginCrossFade(int talker, Direction from, Direction to) {
    // The heart face moves along first, as the old pose is hidden in the end.
    findTalker(talker)->setHeartFaceParent(to);
    start(fade(talker, from, 1, 0, measures().ChangePoseFadeOutSpeed));
    stopAnimationForce(talker, from);
    setActivePose(talker, to, true);
    resetAnimationMoutch(talker, to);
    // By default the new pose rises from half to full alpha in 0.2 seconds while the old one goes
    // out in 0.1.
    start(fade(talker, to, measures().ChangePoseFadeInStartAlpha, 1, measures().ChangePoseFadeInSpeed));
}

Routine StageMoves::finishCrossFade(int talker, Direction from, Direction to) {
    co_await until([&] { return isEndAnimationOnlyParts(talker, to); });
    if (talkerWith(talker, to)) {
        startAnimationEye(talker, to);
    }
    // Both poses must be at rest before the old one is hidden, or its fade would be cut short.
    co_await until([&] { return isEndAnimation(talker, from) && isEndAnimation(talker, to); });
    // In the frame in which the talker came to rest, another change may have brought the old pose back.
    if (talkerWith(talker, from) && directionAt(getTalkPos(talker)) != from) {
        setActivePose(talker, from, false);
    }
}

void StageMoves::updateEffect(int talker, ePose, Position pos, eEffectPackType eff_type) {
    const auto pack = TalkSetting::Instance()->getEffectType(eff_type);
    const Direction dir = directionAt(pos);
    const auto script = talkerWith(talker, dir);
    // While an effect or clip still runs, the new pack is skipped entirely, not queued.
    if (!pack || !script || script->isPlayEffect(dir) || isPlayTalkerAnimation(pos)) {
        return;
    }
    const std::string name = TalkParam::getEffectName(pack->Effect, pos);
    if (const auto effect = effectRes.find(name); effect != effectRes.end() && effect->second) {
        run(script->playEffect(dir, effect->second, pack->LoopCnt));
    } else {
        // A missing effect object is only logged; the pack's sound and animation still follow.
        Debug::Log("Not Setting Effect ! [{}]->[{}]->[{}]", talker, TalkParam::getDirectionName(dir), name);
    }
    pack->PlaySE.play();
    playTalkerAnimation(pos, pack->Animation);
}

Routine StageMoves::waitUpdateEffect(int talker, Position pos, eEffectPackType eff_type) {
    if (!TalkSetting::Instance()->getEffectType(eff_type)) {
        co_return;
    }
    // Fixed before the wait, so a pose change midway doesn't switch the wait to another pose's
    // effect.
    const Direction dir = directionAt(pos);
    co_await until([&] {
        const auto script = talkerWith(talker, dir);
        return !script || !script->isPlayEffect(dir);
    });
    co_await until([&] { return !isPlayTalkerAnimation(pos); });
}

void StageMoves::playTalkerAnimation(Position pos, TalkParam::eTalkerAnimation anim_type) {
    const auto script = talkerAt(pos);
    if (!script) {
        Debug::LogWarning("Not Found Talker to {}", pos);
        return;
    }
    const auto clips = TalkParam::isRightPos(pos) ? RAnim : LAnim;
    run(script->playAnimation(directionAt(pos), clips, TalkParam::getAnimName(anim_type, pos)));
}

Routine StageMoves::startEscapePosition(Position pos, float offset_x) {
    // Ends without waiting for the step, so awaiting this routine doesn't mean that the talker has
    // arrived.
    stepTo(State::Escape, pos, offset_x);
    co_return;
}

Routine StageMoves::startRecoverPosition(Position pos, float offset_x) {
    stepTo(State::Normal, pos, offset_x);
    co_return;
}

void StageMoves::stepTo(State state, Position pos, float offset_x) {
    const TalkPositionParam place = getPositionParam(pos);
    const auto script = talkerAt(pos);
    // Being in the state already means no second step, so repeated calls don't push the talker
    // further out.
    if (!script || place.getState() == state) {
        return;
    }
    const Vec3 from = script->getCurrentPosition(directionAt(pos));
    // The offset counts from where the talker is now, so a step of 150 is undone only by a
    // recovery with -150.
    run(move(place.Talker, directionAt(pos), from, from + Vec3(offset_x, 0, 0), measures().EscapeSlideInSpeed));
    setTalkPositionParam(place.Talker, place.Pose, pos, state);
}

} // namespace casebook
