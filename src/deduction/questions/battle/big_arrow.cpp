/*
 * Shows the player's word on an arrow, then plays its hit or its miss together with the reactions
 * of the talkers. Shooting starts the clip and two independent timers, one for the reaction and
 * one for the trail, and returns at once. Callers learn the end from isPlayingArrow, and cleanup
 * then hides the arrow and its effects. The heart, the figure state and the criminal's damage
 * matter for a hit only, the damage to Pelka for a miss only.
 */
#include "deduction/questions/battle/big_arrow.h"

#include "deduction/questions/answers/event_select_answer_base.h"
#include "deduction/questions/battle/battle_resource.h"
#include "dialogue/messages/message.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/clips.h"
#include "frame/events/event_player.h"
#include "frame/sound/se_data.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/children.h"

namespace casebook {
namespace {

using eEventType = BattleResource::eEventType;

/// When in its set clip the arrow is drawn back.
constexpr float readySoundDelay = 0.43f;

} // namespace

void BigArrow::describe(Fields& fields) {
    fields("Arrow", Arrow)("HitTiming", HitTiming)("ReflectReverseTiming", ReflectReverseTiming);
    fields("SuccessHitEffect", SuccessHitEffect)("SuccessArrowTailTime", SuccessArrowTailTime);
    fields("FailureHitEffect", FailureHitEffect)("FailureArrowTailTime", FailureArrowTailTime);
    fields("ReadySetSE", ReadySetSE)("SAttackSE", SAttackSE)("LAttackSE", LAttackSE);
    fields("MissArrowStart", MissArrowStart)("MissArrowRefute", MissArrowRefute)("MissDamageSE", MissDamageSE);
}

void BigArrow::created() {
    // The text and the trail are looked up before cleanup hides them, and inactive ones are found
    // as well.
    ArrowWord = Arrow->getInTree<platform::SpriteText>(Include::Inactive);
    arrowTail = Arrow->getInTree<platform::ParticleEmitter>(Include::Inactive);
    cleanup();
}

void BigArrow::cleanup() {
    platform::deactivateTrees({Arrow, SuccessHitEffect, FailureHitEffect});
}

void BigArrow::standby(const Message& word) {
    word.showIn(*ArrowWord);
    Arrow->setActiveWithChildren(true);
    playClip(Arrow, "arrow_big_blue_set");
    // The sound waits for the moment in the clip at which the arrow is drawn back, 0.43 seconds
    // in.
    start(playInTurn({{ReadySetSE, readySoundDelay}}));
}

// A hit plays its impact sound with the shot, the louder or softer choice being left to
// IsLastAttack. A miss plays its start sound here, and its two later sounds come from the
// reaction.
void BigArrow::shoot(Handle<EventSelectAnswerBase> event_base, bool success, TalkParam::eHeartType heart,
                     int add_figure_state, bool isPelkaDamageEvent, bool isCriminalDamageEvent, bool isPlaySE) {
    if (isPlaySE) {
        arrowTail->startEmitting();
        const SESetting& hitSE = event_base->IsLastAttack ? LAttackSE : SAttackSE;
        (success ? hitSE : MissArrowStart).play();
    }
    if (success) {
        playClip(Arrow, "arrow_big_blue_success");
        SuccessHitEffect->setActiveWithChildren(true);
        start(attackHeartFaceSuccess(event_base, heart, add_figure_state, isCriminalDamageEvent));
        start(stopTrailAfter(SuccessArrowTailTime));
    } else {
        playClip(Arrow, "arrow_big_blue_failure");
        FailureHitEffect->setActiveWithChildren(true);
        start(attackHeartFaceFailure(event_base, isPelkaDamageEvent, isPlaySE));
        start(stopTrailAfter(FailureArrowTailTime));
    }
}

bool BigArrow::isPlayingArrow() const {
    // The clip alone is not enough, for a reaction may outlast it with a damage event or a
    // breaking gargoyle. The trail's timer is not counted.
    return isPlayingClip(Arrow) || runningReactions_ > 0;
}

Routine BigArrow::attackHeartFaceSuccess(Handle<EventSelectAnswerBase> event_base, TalkParam::eHeartType heart,
                                         int add_figure_state, bool isDamageEvent) {
    // Keeps the count raised until the routine ends, through all its waits.
    const Counted reacting(runningReactions_);
    co_await waitSeconds(HitTiming);
    event_base->startChangePoseAll(ePoseTiming::AttackCorrect);
    // The damage event runs to its end before the heartbeat and the gargoyle change.
    if (isDamageEvent) {
        co_await runCommand(object(), BattleResource::getEvent(eEventType::CriminalDamage));
    }
    const auto stage = TalkResources::Instance();
    stage->setHeartbeat(heart);
    stage->setGargoyleBreak(add_figure_state);
    co_await until([&] { return !stage->isBreakingGargoyle(); });
    stage->finishGargoyleBreak();
}

Routine BigArrow::attackHeartFaceFailure(Handle<EventSelectAnswerBase> event_base, bool isDamageEvent, bool isPlaySE) {
    const Counted reacting(runningReactions_);
    // Captures by reference, which holds across the waits because both live in the same routine.
    const auto react = [&](ePoseTiming timing, const SESetting& sound) {
        event_base->startChangePoseAll(timing);
        if (isPlaySE) {
            sound.play();
        }
    };
    co_await waitSeconds(HitTiming);
    react(ePoseTiming::AttackIncorrectReflect, MissArrowRefute);
    // With the default times the reflection comes 0.2 seconds after the shot and the damage at 0.2
    // + 0.4 = 0.6. The trail has by then stopped, at 0.13.
    co_await waitSeconds(ReflectReverseTiming);
    react(ePoseTiming::AttackIncorrectDamage, MissDamageSE);
    if (isDamageEvent) {
        co_await runCommand(object(), BattleResource::getEvent(eEventType::PelkaDamage));
    }
}

Routine BigArrow::stopTrailAfter(float seconds) {
    co_await waitSeconds(seconds);
    arrowTail->stopEmitting();
}

} // namespace casebook
