/*
 * Readies up to three arrows for a team and then plays their attack with staggered starts.
 * `playReadySetEvent` fills the slots from the first and counts them in the side's `stackCnt`;
 * `playAttackEvent` starts a `playAnimAttack` for each counted arrow, which runs the hit routine
 * chosen for its place in the volley. The first arrow sets off the victims' reactions, the last
 * one the blow to the heart. Readying has to come first: with a count of zero the attack ends at
 * once and no victim reacts.
 */
#include "dialogue/talk/battle/talk_arrows.h"

#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {
namespace {

constexpr int arrowsOfASide = static_cast<int>(TalkArrows::eArrowNumber::Num);

TalkResources& stage() {
    return *TalkResources::Instance();
}

} // namespace

void TalkArrows::describe(Fields& fields) {
    fields("FirstArrowPlayer", FirstArrowPlayer)("FirstArrowCriminal", FirstArrowCriminal);
    fields("SecondArrowPlayer", SecondArrowPlayer)("SecondArrowCriminal", SecondArrowCriminal);
    fields("ThirdArrowPlayer", ThirdArrowPlayer)("ThirdArrowCriminal", ThirdArrowCriminal);
    fields("ReadySetParam", ReadySetParam)("AttackParam", AttackParam)("HitParam", HitParam);
    fields("WaitHeartBreakTiming", WaitHeartBreakTiming);
}

void TalkArrows::created() {
    // Taken before any message is shown, as `disabled` gives this font and material back to the
    // arrows' texts.
    if (const auto text = object().getInTree<platform::SpriteText>(Include::Inactive)) {
        commonFont_ = text->font();
        commonMat_ = text->material();
    }
    side(eTeam::Player).arrows = {findArrow(FirstArrowPlayer), findArrow(SecondArrowPlayer),
                                  findArrow(ThirdArrowPlayer)};
    side(eTeam::Criminal).arrows = {findArrow(FirstArrowCriminal), findArrow(SecondArrowCriminal),
                                    findArrow(ThirdArrowCriminal)};
    resetAll();
}

void TalkArrows::disabled() {
    for (const Side& team : sides_) {
        for (const TalkOneArrow& one : team.arrows) {
            if (one.text) {
                one.text->setFont(commonFont_, commonMat_);
            }
        }
    }
}

// The place of the hit effect is looked up by name among this object's own children: an arrow
// called `arrow1` with the suffix `_hit` needs a child `arrow1_hit`. An unset `res` still gives an
// entry, which `readyOne` refuses.
TalkOneArrow TalkArrows::findArrow(const Handle<SceneObject>& res) const {
    TalkOneArrow found;
    found.res = res;
    if (res) {
        found.effectPos = object().child(res->name() + HitParam.ObjSuffix);
        if (!found.effectPos) {
            Debug::LogWarning("Not Found Effect Hit Position {}{}", res->name(), HitParam.ObjSuffix);
        }
    }
    found.setup(HitParam.DamageEffectAnimWord, HitParam.NoDamageEffectAnimWord);
    return found;
}

void TalkArrows::playReadySetEvent(eTeam team, int msg_id) {
    const auto messages = MessageResource::Instance();
    // A missing message uses up no arrow: if 100 and 102 exist but 101 does not, they take the
    // next two free slots. The loop ends early when an arrow cannot be readied, and the sound
    // plays once for the whole call.
    for (int i = 0; i < arrowsOfASide; ++i) {
        if (messages->hasMessage(msg_id + i) && !readyOne(team, messages->getMessage(msg_id + i).value_or(Message()))) {
            break;
        }
    }
    (team == eTeam::Criminal ? ReadySetParam.CriminalReadySE : ReadySetParam.PlayerReadySE).play();
}

/// False when the team has no arrow left for it.
bool TalkArrows::readyOne(eTeam team, const Message& message) {
    // The count is also the index of the next free slot, so calls add up until an attack or
    // `resetAll` clears it. With two readied the third is next; with three, the check below must
    // stop before `arrow` is asked for a slot out of range.
    const auto slot = static_cast<eArrowNumber>(side(team).stackCnt);
    if (slot == eArrowNumber::Num) {
        Debug::LogWarning("Over ArrowSetting !!");
        return false;
    }
    if (!arrow(team, slot).res) {
        Debug::LogWarning(object(), "The {} arrow of the {} side has no object", slot, team);
        return false;
    }
    setShow(true, team, slot);
    setMessage(team, slot, message);
    ++side(team).stackCnt;
    playEvent(ReadySetParam.AnimSuffix, team, slot);
    return true;
}

Routine TalkArrows::playAttackEvent(Attack attack) {
    Debug::Log("playEventDamage {} dmg_type->{} {}", attack.team, attack.dmgType, attack.victims.size());
    // An attack by the criminal's side leaves the heart alone. This is cleared before the attack
    // is copied into each arrow's parameter.
    if (attack.team == eTeam::Criminal) {
        attack.heartType = TalkParam::eHeartType::Invalid;
        attack.addFigureState = 0;
    }
    const int hitCnt = side(attack.team).stackCnt;
    const bool isHarmless = attack.dmgType == TalkParam::eArrowDamageType::NoDamage;
    const std::string suffix = isHarmless ? AttackParam.NoDamageAnimSuffix : AttackParam.DamageAnimSuffix;
    // All flights start in the same loop, so each delay counts from the start of the attack and
    // not from the arrow before.
    const std::array delays{0.0f, AttackParam.SecondArrowDelay, AttackParam.ThirdArrowDelay};

    bPlaying = true;
    std::vector<Task> flights;
    for (int i = 0; i < hitCnt; ++i) {
        const TalkOneArrow one = arrow(attack.team, static_cast<eArrowNumber>(i));
        // The first place is tested before the last, so a lone arrow gets `hitFirstArrow`. Two
        // arrows give first and last; three give first, chain and last.
        const PlayHittingDelegate hit = i == 0            ? &TalkArrows::hitFirstArrow
                                        : i == hitCnt - 1 ? &TalkArrows::hitLastArrow
                                                          : &TalkArrows::hitChainArrow;
        flights.push_back(
            start(playAnimAttack(one, delays[static_cast<size_t>(i)], suffix, hit, {attack, hitCnt, one})));
    }
    // The count stays up until the last flight is over, so `isStackArrowType` holds during the
    // attack.
    co_await until([&] { return std::ranges::none_of(flights, &Task::isRunning); });
    bPlaying = false;
    side(attack.team).stackCnt = 0;
}

// The parameters are taken by value because the routine lives on after the loop that starts it.
// With a delay of 0.2 and a `HitTiming` of 0.05, the hit comes about 0.25 seconds into the attack.
Routine TalkArrows::playAnimAttack(TalkOneArrow arrow, float wait_time, std::string suffix, PlayHittingDelegate dele,
                                   HittingParameter param) {
    co_await waitSeconds(wait_time);
    if (arrow.effectPos) {
        arrow.effectPos->setActive(true);
    }
    arrow.play(suffix);
    co_await waitSeconds(HitParam.HitTiming);
    co_await run((this->*dele)(std::move(param)));
}

Routine TalkArrows::hitFirstArrow(HittingParameter param) {
    // The poses are started without waiting, so that all victims react together at the moment of
    // the hit. The loop at the end waits for them, which keeps the attack running until the
    // slowest has finished.
    for (const auto& [pos, reaction] : param.victims) {
        run(stage().changePose(reaction.Pose, pos, reaction.EffectPackType));
    }
    stage().setHeartbeat(param.heartType);
    commonArrow(param);
    // A lone arrow is also the last one, and no `hitLastArrow` will run to deal the blow.
    if (param.hitCnt == 1) {
        co_await landLastBlow(param);
    }
    co_await run(finishArrow(param));
    for (const Victim& victim : param.victims) {
        co_await until([&] { return stage().isEndAnimationFree(victim.pos); });
    }
}

Routine TalkArrows::hitChainArrow(HittingParameter param) {
    commonArrow(param);
    co_await run(finishArrow(param));
}

Routine TalkArrows::hitLastArrow(HittingParameter param) {
    commonArrow(param);
    // The blow comes before `finishArrow`, whose waits would otherwise find no break to wait for
    // and hide the arrow too early.
    co_await landLastBlow(param);
    co_await run(finishArrow(param));
}

void TalkArrows::commonArrow(const HittingParameter& param) const {
    param.arrow.playHitEffect(param.dmgType);
    (param.team == eTeam::Criminal ? HitParam.CriminalAttackSE : HitParam.PlayerAttackSE).play();
}

Routine TalkArrows::landLastBlow(HittingParameter param) {
    if (param.dmgType == TalkParam::eArrowDamageType::NoDamage) {
        HitParam.NoDamageSE.play();
    }
    // Zero means no change to the heart, and skips the delay as well. A harmless attack still gets
    // here after its sound.
    if (param.addFigureState != 0) {
        co_await waitSeconds(WaitHeartBreakTiming);
        stage().setGargoyleBreak(param.addFigureState);
    }
}

// The arrow stays until its own clip, any break and the heart face have come to rest. Only then
// are the break's effects ended, so that they are not cut short.
Routine TalkArrows::finishArrow(HittingParameter param) {
    co_await until([&] { return !param.arrow.isPlaying(); });
    co_await until([] { return !stage().isBreakingGargoyle(); });
    co_await stage().untilHeartFaceRests();
    stage().finishGargoyleBreak();
    param.arrow.setShow(false);
    param.arrow.stopEffect();
}

void TalkArrows::resetAll() {
    setShowAll(false);
    for (Side& team : sides_) {
        team.stackCnt = 0;
    }
}

// An arrow without a text object can still be readied and fly; its message is just not shown.
void TalkArrows::setMessage(eTeam team, eArrowNumber type, const Message& message) {
    if (const auto& text = arrow(team, type).text) {
        message.showIn(*text);
    }
}

void TalkArrows::setShowTeam(bool show, eTeam team) {
    for (const TalkOneArrow& one : side(team).arrows) {
        one.setShow(show);
    }
}

void TalkArrows::setShowAll(bool show) {
    setShowTeam(show, eTeam::Player);
    setShowTeam(show, eTeam::Criminal);
}

bool TalkArrows::isPlayingTeam(eTeam team) const {
    return std::ranges::any_of(side(team).arrows, &TalkOneArrow::isPlaying);
}

} // namespace casebook
