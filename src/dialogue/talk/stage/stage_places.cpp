/*
 * Records which talker, pose and state hold at each stage place, with a second table for those due
 * to come in. Lookups run both ways: from a talker's number by searching the places, and from a
 * place to the loaded talker through the registry, which is asked with the direction of the
 * recorded pose. Reads of a position off the stage give a default record, and writes to one do
 * nothing, so callers may pass `Invalid` through.
 */
#include "dialogue/talk/stage/stage_places.h"

#include "dialogue/talk/talkers/talker.h"

namespace casebook {

// The record is returned by value, so changing the result does not change the stage; that goes
// through `setTalkPositionParam`.
TalkPositionParam StagePlaces::getPositionParam(Position pos) const {
    return TalkParam::isStagePos(pos) ? positionParam[static_cast<size_t>(pos)] : TalkPositionParam();
}

bool StagePlaces::isExistTalker(Position pos, int talker, TalkParam::ePose pose) const {
    return isExistTalker(pos, talker) && getPositionParam(pos).Pose == pose;
}

// The first match in the order of `AllPositions` wins. Asked for `TalkerInvalid`, this gives the
// first place that holds nobody, not `Invalid`.
StagePlaces::Position StagePlaces::getTalkPos(int talker) const {
    const auto pos = std::ranges::find_if(AllPositions, [&](Position at) { return isExistTalker(at, talker); });
    return pos == AllPositions.end() ? Position::Invalid : *pos;
}

TalkParam::ePose StagePlaces::getTalkPose(int talker) const {
    const Position pos = getTalkPos(talker);
    return pos == Position::Invalid ? TalkParam::ePose::Normal : getPositionParam(pos).Pose;
}

// A loaded talker that stands nowhere is measured with the direction recorded for the front right
// place.
WindowArrowPoseParam StagePlaces::getTalkerPoseArrowOffset(int talker, TalkParam::ePose) const {
    const auto found = findTalker(talker);
    const Position pos = getTalkPos(talker);
    return found ? found->getPoseArrowOffset(directionAt(pos == Position::Invalid ? Position::RightFront : pos))
                 : WindowArrowPoseParam();
}

void StagePlaces::setTalkPositionParam(int talker, TalkParam::ePose pose, Position pos,
                                       TalkPositionParam::eState state) {
    if (TalkParam::isStagePos(pos)) {
        positionParam[static_cast<size_t>(pos)] = {talker, pose, state};
    }
}

void StagePlaces::resetTalkPositionParam(Position pos) {
    if (TalkParam::isStagePos(pos)) {
        positionParam[static_cast<size_t>(pos)].clear();
    }
}

// This replaces an earlier reservation for the same place and leaves whoever stands there now
// untouched.
void StagePlaces::setReserveTalkerToSetPositioning(int talker, TalkParam::ePose pose, Position pos) {
    if (TalkParam::isStagePos(pos)) {
        reservePositionParam[static_cast<size_t>(pos)] = {talker, pose};
    }
}

// `talkerAt` is null both when the talker has left the registry and when it has lost the recorded
// pose, so either empties the place. Reservations stay.
void StagePlaces::castChanged() {
    for (const Position pos : AllPositions) {
        if (!talkerAt(pos)) {
            resetTalkPositionParam(pos);
        }
    }
}

// The extra arguments follow from the member's signature: `suspendAnimationEye` makes `Args` a
// single bool. The direction comes from the place, not from the talker, so the place must be
// recorded first.
template <class... Args>
void StagePlaces::forPoseAt(int talker, Position pos, void (Talker::*part)(Direction, Args...), Args... args) const {
    if (const auto found = talkerWith(talker, directionAt(pos))) {
        ((*found).*part)(directionAt(pos), args...);
    }
}

void StagePlaces::stopAnimationEye(int talker, Position pos) {
    forPoseAt(talker, pos, &Talker::stopAnimationEye);
}

void StagePlaces::suspendAnimationEye(int talker, Position pos, bool suspend) {
    forPoseAt(talker, pos, &Talker::suspendAnimationEye, suspend);
}

void StagePlaces::startAnimationMouth(int talker, Position pos, int loop_cnt) {
    forPoseAt(talker, pos, &Talker::startAnimationMouth, loop_cnt);
}

void StagePlaces::stopAnimationMouth(int talker, Position pos) {
    forPoseAt(talker, pos, &Talker::stopAnimationMouth);
}

void StagePlaces::suspendAnimationMouth(int talker, Position pos, bool suspend) {
    forPoseAt(talker, pos, &Talker::suspendAnimationMouth, suspend);
}

// The pose is taken from `param`, not from the record, so a caller can ask about a pose that is
// not recorded at `pos`.
bool StagePlaces::isEndAnimationWithPos(int talker, const TalkPositionParam& param, Position pos) const {
    return isEndAnimation(talker, param.getPoseDir(pos));
}

// An empty place gives false here, whereas `isEndAnimationFree` gives true for it.
bool StagePlaces::isPlayTalkerAnimation(Position pos) const {
    const auto found = talkerAt(pos);
    return found && found->isPlayAnimation();
}

} // namespace casebook
