#pragma once

#include "dialogue/talk/script/talk_script.h"
#include "dialogue/talk/stage/talker_registry.h"

namespace casebook {

/// Who stands at each of the stage's four places, and who is to come. Any other position counts as an empty place.
class StagePlaces : public TalkerRegistry {
public:
    using Position = TalkParam::eTalkPosition;

    static constexpr std::array AllPositions{Position::RightFront, Position::RightBack, Position::LeftFront,
                                             Position::LeftBack};

    TalkPositionParam getPositionParam(Position pos) const;
    /// The direction of the pose that shows there.
    Direction directionAt(Position pos) const { return getPositionParam(pos).getPoseDir(pos); }
    Handle<Talker> talkerAt(Position pos) const { return talkerWith(getTalker(pos), directionAt(pos)); }

    int getTalker(Position pos) const { return getPositionParam(pos).Talker; }
    bool isExistTalker(Position pos) const { return getTalker(pos) != TalkParam::TalkerInvalid; }
    bool isExistTalker(Position pos, int talker) const { return getTalker(pos) == talker; }
    bool isExistTalker(Position pos, int talker, TalkParam::ePose pose) const;
    bool isEscape(Position pos) const { return getPositionParam(pos).isStateEscape(); }
    /// `Invalid` for a talker that stands nowhere.
    Position getTalkPos(int talker) const;
    /// `Normal` for a talker that stands nowhere.
    TalkParam::ePose getTalkPose(int talker) const;
    /// The tail for the pose that the talker shows now, whatever `pose` says; else the plain one.
    WindowArrowPoseParam getTalkerPoseArrowOffset(int talker, TalkParam::ePose pose) const;

    void setTalkPositionParam(int talker, TalkParam::ePose pose, Position pos, TalkPositionParam::eState state);
    void resetTalkPositionParam(Position pos);
    /// The talker will come in together with the next one that enters an empty place.
    void setReserveTalkerToSetPositioning(int talker, TalkParam::ePose pose, Position pos);
    void clearReserve() { reservePositionParam = {}; }

    // These are `Talker`'s, for the pose at that place. They pass over a talker that does not have it.
    void stopAnimationEye(int talker, Position pos);
    void suspendAnimationEye(int talker, Position pos, bool suspend);
    void startAnimationMouth(int talker, Position pos, int loop_cnt);
    void stopAnimationMouth(int talker, Position pos);
    void suspendAnimationMouth(int talker, Position pos, bool suspend);

    bool isEndAnimationWithPos(int talker, const TalkPositionParam& param, Position pos) const;
    /// Whether whoever stands there is at rest.
    bool isEndAnimationFree(Position pos) const { return isEndAnimation(getTalker(pos), directionAt(pos)); }
    bool isPlayTalkerAnimation(Position pos) const;

protected:
    const TalkPositionParam& reservedFor(Position pos) const { return reservePositionParam[static_cast<size_t>(pos)]; }
    void castChanged() final;

private:
    /// Calls that part of `Talker` for the pose at `pos`, if the talker has it.
    template <class... Args>
    void forPoseAt(int talker, Position pos, void (Talker::*part)(Direction, Args...), Args... args) const;

    std::array<TalkPositionParam, AllPositions.size()> positionParam;
    std::array<TalkPositionParam, AllPositions.size()> reservePositionParam;
};

} // namespace casebook
