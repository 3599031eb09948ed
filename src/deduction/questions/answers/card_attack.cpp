// The card question's attack: a card is readied and thrown, and either hits or is flung back.

#include "deduction/questions/answers/event_card_select_answer.h"

#include "deduction/questions/battle/battle_resource.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/clips.h"
#include "frame/events/event_player.h"

namespace casebook {
namespace {

using enum BattleResource::eEventType;

/// The battle resources hold each as "ef_card_" and this name.
constexpr std::array attackClips{"set", "idle", "start", "success", "failure"};

// The task may be awaited or dropped: the hit events are dropped so that the card's clip starts at
// once, while the damage events are awaited.
Task runBattleEvent(SceneObject& target, BattleResource::eEventType type) {
    return runCommand(target, BattleResource::getEvent(type));
}

} // namespace

// Sets topCard_, on which all the later methods of the throw work, so it must run before
// playCardAttackSet(). A player that the card already has is reused. The clips are stored under
// their short names: "ef_card_set" is played as "set".
void EventCardSelectAnswer::addCardAnime() {
    topCard_ = qModeTop->getTopProdCard();
    const auto own = topCard_->get<platform::ClipPlayer>();
    const auto player = own ? own : topCard_->add<platform::ClipPlayer>();
    const auto source = BattleResource::getAnimation(BattleResource::eAnimeType::CardAnime);
    for (const char* clip : attackClips) {
        player->addClip(source->clip(format("ef_card_{}", clip)), clip);
    }
}

// Readies the card without throwing it. For a step of a chain the course stops here, and the throw
// comes later through fireStocked().
Routine EventCardSelectAnswer::playCardAttackSet() {
    co_await showHeartFace();
    qModeTop->setStockCard(topCard_);
    CardSetSE.play();
    co_await playWholeClip(topCard_, "set");
    co_await playWholeClip(topCard_, "idle");
}

// The stocked object can be ignored, since this question still holds its own card in topCard_.
Routine EventCardSelectAnswer::fireStocked(Handle<SceneObject>, Attack attack) {
    return playAttackCard(attack);
}

Routine EventCardSelectAnswer::playAttackCard(Attack attack) {
    // Lives in the coroutine's frame, so the attack stays counted until the card has been cleaned
    // up.
    const Counted running = attacking();
    if (attack.isPlaySE) {
        (!attack.isCorrect ? MissCardFly : IsLastAttack ? LAttackSE : SAttackSE).play();
    }
    co_await playWholeClip(topCard_, "start");
    co_await (attack.isCorrect ? playSuccessEvent(attack) : playFailuerEvent(attack));
    cleanupCard();
}

// The damage comes first, then the break of the heart face, and the new heartbeat last. With
// add_figure_state at 0 the whole break is skipped, but the heartbeat is still passed on.
Routine EventCardSelectAnswer::playSuccessEvent(Attack attack) {
    runBattleEvent(object(), CardHitSuccess);
    playClip(topCard_, "success");
    startChangePoseAll(ePoseTiming::AttackCorrect);
    if (attack.isCriminalDamageEvent) {
        co_await runBattleEvent(object(), CriminalDamage);
    }
    if (attack.add_figure_state != 0) {
        // The break starts from a face at rest and is finished only after its animation has ended.
        co_await talkerResources->untilHeartFaceRests();
        talkerResources->setGargoyleBreak(attack.add_figure_state);
        co_await until([this] { return !talkerResources->isBreakingGargoyle(); });
        talkerResources->finishGargoyleBreak();
    }
    talkerResources->setHeartbeat(attack.heart);
}

// Reads neither heart nor add_figure_state, so a miss leaves the heart as it is even if the
// matched pattern names a change.
Routine EventCardSelectAnswer::playFailuerEvent(Attack attack) {
    runBattleEvent(object(), CardHitFailure);
    playClip(topCard_, "failure");
    if (attack.isPlaySE) {
        MissCardRefute.play();
    }
    startChangePoseAll(ePoseTiming::AttackIncorrectReflect);
    // Sets the time between the card being flung back and the damage, so that the sound and pose
    // of the damage do not fall together with those of the refusal.
    co_await waitSeconds(BattleConfig::getFailureDamageTime());
    if (attack.isPlaySE) {
        MissDamageSE.play();
    }
    startChangePoseAll(ePoseTiming::AttackIncorrectDamage);
    if (attack.isPelkaDamageEvent) {
        co_await runBattleEvent(object(), PelkaDamage);
    }
}

// Its clips go with it.
void EventCardSelectAnswer::cleanupCard() {
    topCard_->destroy();
}

} // namespace casebook
