#pragma once

#include "dialogue/talk/talkers/anim_player.h"
#include "dialogue/talk/talkers/pose_tables.h"

namespace platform {
class ClipPlayer;
}

namespace casebook {

class Pose;
class TalkHeartFace;

/// A character of the talk stage. Its object is named "Talker" and three digits, its id; its poses, named like
/// "pose03_l", lie below the child "move_locator". A later talker of the same id hands its poses to the first and goes.
///
/// Whatever takes a pose direction expects the talker to have that pose: ask `isContainsPose` first.
class Talker final : public Component {
public:
    using Direction = TalkParam::ePoseDirection;

    TalkerPositionSettings PositionSetting;
    eSE voiceType = eSE::SE_005_SVoice;
    QuetionPoseParam QuestionPose;
    ArrowPoseParam ArrowPose;

    void describe(Fields& fields) override;

    Handle<SceneObject> getMoveLocator() const { return moveLocatorObj; }
    const std::map<Direction, Handle<Pose>>& getPoseDir() const { return poseDir; }
    Handle<TalkHeartFace> getHeartFace() const { return heartFace; }

    // Zero for a place without an entry.
    Vec2 getTalkerPosition(TalkParam::eTalkPosition pos) const;
    Vec2 getTalkerPosition_Hide(TalkParam::eTalkPosition pos) const;
    PosingTable getQuestionPose(ePoseTiming timing) const;
    PosingTable getArrowPose(TalkParam::eArrowDamageType type) const;
    /// The plain tail for a pose that it lacks.
    WindowArrowPoseParam getPoseArrowOffset(Direction dir) const;

    /// Takes the other's entries for the places that it has none for.
    void addParameter(const Talker& add_src);
    /// False when it has a pose of that direction already.
    bool addPose(Direction dir, Handle<Pose> pose);
    void removeAllNonResidentPose();
    bool isContainsPose(Direction dir) const { return bool(pose(dir)); }

    void setActivePose(Direction dir, bool active);
    Vec3 getCurrentPosition(Direction dir) const;
    /// Carries the heart face over to that pose.
    void setHeartFaceParent(Direction dir);

    void startAnimationEye(Direction dir);
    void stopAnimationEye(Direction dir);
    void suspendAnimationEye(Direction dir, bool suspend);
    void startAnimationMouth(Direction dir, int loop_cnt);
    void stopAnimationMouth(Direction dir);
    void suspendAnimationMouth(Direction dir, bool suspend);
    void resetAnimationMoutch(Direction dir);
    void stopAnimationForce(Direction dir);
    const PartFrames& getPoseLeftEyeObj(Direction dir) const;
    const PartFrames& getPoseRightEyeObj(Direction dir) const;
    const PartFrames& getPoseMouthObj(Direction dir) const;

    // Between world positions. `move` and `fade` end after a frame, while the motion goes on.
    Routine move(Direction dir, Vec3 from, Vec3 to, float duration);
    Routine moveWithWait(Direction dir, Vec3 from, Vec3 to, float duration);
    Routine fade(Direction dir, float from, float to, float duration);
    Routine fadeWithWait(Direction dir, float from, float to, float duration);
    bool isEndAnimationMoveLocator() const;
    /// Whether the talker stands still in every way.
    bool isEndAnimation(Direction dir) const;
    bool isEndAnimationOnlyParts(Direction dir) const;

    Routine playEffect(Direction dir, Handle<SceneObject> eff_res, int loop_cnt);
    void stopEffect(Direction dir, const Handle<SceneObject>& eff_res);
    bool isPlayEffect(Direction dir) const;

    /// Plays a clip of `anim_res` on the whole talker, in place of any other.
    Routine playAnimation(Direction dir, Handle<platform::ClipPlayer> anim_res, std::string anim_name);
    void stopAnimation();
    bool isPlayAnimation() const { return bool(animation_); }

private:
    Routine firstRun() override;

    void collectPoses();
    Handle<Pose> pose(Direction dir) const;
    bool startMove(Direction dir, Vec3 from, Vec3 to, float duration);

    int myTalker = TalkParam::TalkerInvalid;
    Handle<SceneObject> moveLocatorObj;
    std::map<Direction, Handle<Pose>> poseDir;
    Handle<TalkHeartFace> heartFace;
    /// Where the heart face's parent lies while no pose holds it.
    Handle<SceneObject> heartFaceHome_;
    Handle<platform::ClipPlayer> animation_;
    /// Where the talker's object stood before that animation.
    Vec3 restPosition_{0};
};

} // namespace casebook
