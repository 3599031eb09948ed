/*
 * Drives the answer arrows, the big arrow and the heart face during a battle of words. An attack
 * is put together from the arrow state and the talkers now on the stage, then handed to
 * `TalkArrows` to play. The heart face isn't kept here: it is looked up through the talker at
 * `RightFront` on each call, so it follows whoever stands there.
 */
#include "dialogue/talk/stage/stage_battle.h"

#include "deduction/questions/battle/big_arrow.h"
#include "dialogue/talk/battle/talk_heart_face.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/log/debug.h"
#include "save/mystery/save_mystery_data.h"

namespace casebook {
namespace {

using TalkParam::eArrowState;
using TalkParam::eFigureState;
using Position = TalkParam::eTalkPosition;

std::vector<Position> targetsOf(TalkArrows::eTeam team, eArrowState state) {
    // The player's arrows hit the right side, the other team's the left.
    const bool isAtTheRight = team == TalkArrows::eTeam::Player;
    const Position front = isAtTheRight ? Position::RightFront : Position::LeftFront;
    const Position back = isAtTheRight ? Position::RightBack : Position::LeftBack;
    switch (state) {
        case eArrowState::Front_DamageSmall:
        case eArrowState::Front_DamageMiddle:
        case eArrowState::Front_DamageLarge:
        case eArrowState::Front_NoDamage: return {front};
        case eArrowState::Back_DamageSmall:
        case eArrowState::Back_DamageMiddle:
        case eArrowState::Back_DamageLarge:
        case eArrowState::Back_NoDamage: return {back};
        // Stands for the `Both_` states. `Stay` and `Invalid` would land here too, but
        // `actionArrows` turns them away first.
        default: return {front, back};
    }
}

} // namespace

void StageBattle::describe(Fields& fields) {
    StageSpeech::describe(fields);
    fields("Arrows", Arrows)("BArrow", BArrow)("heartType", heartType);
}

void StageBattle::actionArrows(TalkArrows::eTeam team, eArrowState state, TalkParam::eHeartType heart,
                               int add_figure_state) {
    // A legitimate "do nothing", so it leaves before the warning below.
    if (state == eArrowState::Stay) {
        return;
    }
    TalkArrows::Attack attack{team, TalkParam::getDamageType(state), {}, heart, add_figure_state};
    if (attack.dmgType == TalkParam::eArrowDamageType::Invalid) {
        Debug::LogWarning("Invalid Arrow !!{}", state);
        return;
    }
    for (const Position pos : targetsOf(team, state)) {
        // An empty place is passed over. For `Both_DamageLarge` with only the front talker
        // present, the attack has one victim; with nobody there it still plays, without victims.
        if (const auto victim = talkerAt(pos)) {
            attack.victims.push_back({pos, victim->getArrowPose(attack.dmgType)});
        }
    }
    // Not awaited: the caller goes on at once and can ask `isPlayingArrows` for the end.
    start(Arrows->playAttackEvent(std::move(attack)));
}

void StageBattle::readySetBigArrow(const Message& word) {
    // `BArrow` must be set by now; it isn't tested here, as it is in `isPlayingBigArrow`.
    BArrow->standby(word);
}

void StageBattle::shootBigArrowOne(Handle<BigArrow> arrow, Handle<EventSelectAnswerBase> event_base, bool success,
                                   TalkParam::eHeartType heart, int add_figure_state, bool isPelkaDamageEvent,
                                   bool isCriminalDamageEvent, bool isPlaySE) {
    // Fires the arrow that is passed in, which need not be `BArrow`, the one that
    // `isPlayingBigArrow` asks.
    arrow->shoot(std::move(event_base), success, heart, add_figure_state, isPelkaDamageEvent, isCriminalDamageEvent,
                 isPlaySE);
}

bool StageBattle::isPlayingBigArrow() const {
    return BArrow && BArrow->isPlayingArrow();
}

void StageBattle::resetAllArrow() {
    if (Arrows) {
        Arrows->resetAll();
    }
}

Handle<TalkHeartFace> StageBattle::heartFace() const {
    const auto suspect = talkerAt(Position::RightFront);
    return suspect ? suspect->getHeartFace() : nullptr;
}

/// It may have been left on a pose that is hidden now, where it could neither be seen nor change its state.
Handle<TalkHeartFace> StageBattle::heartFaceOnItsPose() {
    if (const auto suspect = talkerAt(Position::RightFront)) {
        // Moves the face to the pose now drawn. Showing and breaking go through here; the other
        // calls take the face where it is.
        suspect->setHeartFaceParent(directionAt(Position::RightFront));
    }
    return heartFace();
}

void StageBattle::showGargoyleAll() {
    if (const auto face = heartFaceOnItsPose()) {
        face->startReadySet();
    }
}

void StageBattle::hiddenGargoyle() {
    if (const auto face = heartFace()) {
        face->hidden();
    }
}

bool StageBattle::isShowingGargoyle() const {
    return heartFace() && heartFace()->isShowing();
}

bool StageBattle::isPlayingAnimGargoyle() const {
    return heartFace() && heartFace()->isPlayingAnim();
}

Routine StageBattle::untilHeartFaceRests() const {
    // Asks anew each time, so the wait also ends when the talker with the heart face leaves.
    co_await until([this] { return !isPlayingAnimGargoyle(); });
}

void StageBattle::setGargoyleBreak(int add_figure_state) {
    if (const auto face = heartFaceOnItsPose()) {
        face->setGargoyleBreak(add_figure_state);
    }
}

bool StageBattle::isBreakingGargoyle() const {
    return heartFace() && heartFace()->isChangingState();
}

void StageBattle::finishGargoyleBreak() {
    if (const auto face = heartFace()) {
        face->finishGargoyleBreak();
    }
}

void StageBattle::setHeartbeat(TalkParam::eHeartType type) {
    if (const auto face = heartFace()) {
        face->setHeartbeatType(type);
    }
}

void StageBattle::addFigureState(int add_figure_state, SaveMysteryData& mystery_save_data) {
    const auto state = static_cast<eFigureState>(static_cast<int>(mystery_save_data.HeartState) + add_figure_state);
    // The sum may run past either end, so it is clamped before it is saved: one more on `State15`
    // stays `State15`, and one less than `Invalid` stays `Invalid`.
    mystery_save_data.setHeartState(std::clamp(state, eFigureState::Invalid, eFigureState::State15));
    Debug::Log("figureState = {}", mystery_save_data.HeartState);
}

} // namespace casebook
