/*
 * Gathers the poses below a talker by direction, registers the talker with the stage under the
 * number in its name, and passes requests on to the pose of a direction. The calls that are simply
 * passed on need that pose to exist, as `pose` gives null otherwise. Moves act on the locator,
 * fades on the pose, and clips on a player added to the talker itself, which is why
 * `isEndAnimation` asks about all three.
 */
#include "dialogue/talk/talkers/talker.h"

#include "dialogue/talk/battle/talk_heart_face.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/talkers/pose.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween.h"

namespace casebook {

using TalkParam::ePartsType;

void Talker::describe(Fields& fields) {
    fields("PositionSetting", PositionSetting)("voiceType", voiceType);
    fields("QuestionPose", QuestionPose)("ArrowPose", ArrowPose);
}

Routine Talker::firstRun() {
    const auto stage = TalkResources::Instance();
    if (stage) {
        // The count stays up until the talker is registered or given up, so that the stage does
        // not take the set-up for finished in between.
        stage->addSetupTalkerCnt();
    }
    object().setPosition(Vec3(0));
    // Poses and reaction tables are made ready before `addTalker` makes the talker known to
    // others.
    collectPoses();
    QuestionPose.setupQuestionPose();
    ArrowPose.setupArrowPose();
    heartFace = object().getInTree<TalkHeartFace>(Include::Inactive);
    // The face travels by way of its parent, the carrier. The carrier's first parent is remembered
    // as the place to return to when a pose is destroyed.
    if (const auto carrier = heartFace ? heartFace->object().parent() : nullptr) {
        heartFaceHome_ = carrier->parent();
    }
    moveLocatorObj = object().child("move_locator");
    const auto id = numberInName(object(), TalkParam::TalkerFixName, 3);
    myTalker = id.value_or(TalkParam::TalkerInvalid);
    if (stage) {
        // A talker without a number in its name stays in the scene but is not registered.
        if (id && !stage->addTalker(myTalker, this)) {
            object().destroy();
        }
        stage->removeSetupTalkerCnt();
    }
    return {};
}

void Talker::collectPoses() {
    // Inactive ones are included because a pose hides its own object at the end of its set-up.
    for (const auto& found : object().getAllInTree<Pose>(Include::Inactive)) {
        const auto number = numberInName(found->object(), TalkParam::PoseFixName, 2);
        // The number in the name is lowered by one, so 01 is passed on as 0. A pose without a
        // number is left alone; one whose direction is taken is destroyed.
        if (number && !addPose(static_cast<Direction>(TalkParam::getPosePosition(found->name(), *number - 1)), found)) {
            found->object().destroy();
        }
    }
}

Handle<Pose> Talker::pose(Direction dir) const {
    const auto entry = poseDir.find(dir);
    return entry == poseDir.end() ? nullptr : entry->second;
}

Vec2 Talker::getTalkerPosition(TalkParam::eTalkPosition pos) const {
    const auto* entry = PositionSetting.find(pos);
    return entry ? entry->ShowPosition : Vec2(0);
}

Vec2 Talker::getTalkerPosition_Hide(TalkParam::eTalkPosition pos) const {
    const auto* entry = PositionSetting.find(pos);
    return entry ? entry->HidePosition : Vec2(0);
}

// Before the set-up, or for a timing without a table, this logs a warning and answers with a table
// whose pose and effect are both `Invalid`.
PosingTable Talker::getQuestionPose(ePoseTiming timing) const {
    const auto table = QuestionPose.getQuestionPose(timing);
    if (!table) {
        Debug::LogWarning("Not Setting QuestionPose!!! to set TalkSetting Object [Talker]Param {} {}", timing,
                          myTalker);
    }
    return table.value_or(PosingTable());
}

PosingTable Talker::getArrowPose(TalkParam::eArrowDamageType type) const {
    const auto table = ArrowPose.getArrowPose(type);
    if (!table) {
        Debug::LogWarning("Not Setting ArrowDamageTable!!! to set TalkSetting Object [Talker]Param {} {}", type,
                          myTalker);
    }
    return table.value_or(PosingTable());
}

WindowArrowPoseParam Talker::getPoseArrowOffset(Direction dir) const {
    return isContainsPose(dir) ? pose(dir)->WindowArrowParam : WindowArrowPoseParam();
}

// Entries already here win, so for a place that both talkers know, this one's positions stay. Of
// two source entries for the same new place only the first is taken, since the search sees what
// was just added.
void Talker::addParameter(const Talker& add_src) {
    for (const auto& entry : add_src.PositionSetting.PosSettings) {
        if (!PositionSetting.find(entry.Positioning)) {
            PositionSetting.PosSettings.push_back(entry);
        }
    }
}

bool Talker::addPose(Direction dir, Handle<Pose> pose) {
    if (isContainsPose(dir)) {
        Debug::LogWarning("Already Add Pose {} {}", name(), TalkParam::getDirectionName(dir));
        return false;
    }
    poseDir[dir] = std::move(pose);
    return true;
}

void Talker::removeAllNonResidentPose() {
    for (const auto& [dir, pose] : poseDir) {
        if (pose && !pose->isResident) {
            // What lies below a pose is destroyed with it, so the heart face is moved out first.
            if (heartFace && heartFace->object().isWithin(pose->object())) {
                heartFace->object().parent()->setParent(heartFaceHome_);
            }
            pose->object().destroy();
        }
    }
    // The poses destroyed above are still in the map, and their handles may still answer, hence
    // the test for doomed ones. Erasing waits for the end of the loop, whose iterator it would
    // invalidate.
    std::erase_if(poseDir, [](const auto& entry) { return !entry.second || entry.second->isDoomed(); });
}

void Talker::setActivePose(Direction dir, bool active) {
    pose(dir)->setActive(active);
}

Vec3 Talker::getCurrentPosition(Direction dir) const {
    return pose(dir)->getPosition();
}

void Talker::setHeartFaceParent(Direction dir) {
    if (heartFace) {
        const auto carrier = heartFace->object().parent();
        // Activates the object alone, where `Pose::setActive` would also show the frames. The
        // position is set after the parent because it is in the pose's own space.
        pose(dir)->object().setActive(true);
        carrier->setParent(pose(dir)->object());
        carrier->setLocalPosition(pose(dir)->getFigureEffNode());
    }
}

void Talker::startAnimationEye(Direction dir) {
    pose(dir)->startAnimationEye(ePartsType::EyeBoth);
}

void Talker::stopAnimationEye(Direction dir) {
    pose(dir)->stopAnimationEye(ePartsType::EyeBoth);
}

void Talker::suspendAnimationEye(Direction dir, bool suspend) {
    pose(dir)->suspendAnimationEye(ePartsType::EyeBoth, suspend);
}

void Talker::startAnimationMouth(Direction dir, int loop_cnt) {
    pose(dir)->startAnimationMouth(loop_cnt);
}

void Talker::stopAnimationMouth(Direction dir) {
    pose(dir)->stopAnimationMouth();
}

void Talker::suspendAnimationMouth(Direction dir, bool suspend) {
    pose(dir)->suspendAnimationMouth(suspend);
}

void Talker::resetAnimationMoutch(Direction dir) {
    pose(dir)->resetAnimationMoutch();
}

void Talker::stopAnimationForce(Direction dir) {
    pose(dir)->stopAnimationForce();
}

const PartFrames& Talker::getPoseLeftEyeObj(Direction dir) const {
    return pose(dir)->getLeftEyeObj();
}

const PartFrames& Talker::getPoseRightEyeObj(Direction dir) const {
    return pose(dir)->getRightEyeObj();
}

const PartFrames& Talker::getPoseMouthObj(Direction dir) const {
    return pose(dir)->getMouthObj();
}

/// False when there is nothing to move.
bool Talker::startMove(Direction dir, Vec3 from, Vec3 to, float duration) {
    if (!moveLocatorObj) {
        Debug::LogWarning("Not Add move_locator ");
        return false;
    }
    if (duration == 0) {
        // A tween still running would carry the locator away from `to` again.
        platform::stopTweens(moveLocatorObj);
        moveLocatorObj->setPosition(to);
    } else {
        pose(dir)->showFaceBase(true);
        moveLocatorObj->setPosition(from);
        platform::tweenPosition(moveLocatorObj, to, duration);
    }
    return true;
}

Routine Talker::move(Direction dir, Vec3 from, Vec3 to, float duration) {
    if (startMove(dir, from, to, duration)) {
        co_await nextFrame();
    }
}

Routine Talker::moveWithWait(Direction dir, Vec3 from, Vec3 to, float duration) {
    // With a duration of 0 the locator is already in place, and the face was not shown, so there
    // is nothing to wait for or hide.
    if (!startMove(dir, from, to, duration) || duration == 0) {
        co_return;
    }
    co_await until([this] { return isEndAnimationMoveLocator(); });
    // The pose can have been destroyed during the wait.
    if (isContainsPose(dir)) {
        pose(dir)->showFaceBase(false);
    }
}

Routine Talker::fade(Direction dir, float from, float to, float duration) {
    // The fade runs on by itself, and the caller continues after one frame.
    start(pose(dir)->fade(from, to, duration, false));
    co_await nextFrame();
}

Routine Talker::fadeWithWait(Direction dir, float from, float to, float duration) {
    co_await run(pose(dir)->fade(from, to, duration, true));
}

bool Talker::isEndAnimationMoveLocator() const {
    return !platform::isTweeningInTree(moveLocatorObj);
}

bool Talker::isEndAnimation(Direction dir) const {
    return !isPlayAnimation() && isEndAnimationMoveLocator() && pose(dir)->isEndAnimation();
}

bool Talker::isEndAnimationOnlyParts(Direction dir) const {
    return pose(dir)->isEndPartsAnimation();
}

Routine Talker::playEffect(Direction dir, Handle<SceneObject> eff_res, int loop_cnt) {
    co_await run(pose(dir)->playEffect(eff_res, loop_cnt));
}

void Talker::stopEffect(Direction dir, const Handle<SceneObject>& eff_res) {
    pose(dir)->stopEffect(eff_res);
}

bool Talker::isPlayEffect(Direction dir) const {
    return pose(dir)->isPlayEffect();
}

Routine Talker::playAnimation(Direction dir, Handle<platform::ClipPlayer> anim_res, std::string anim_name) {
    const auto clip = anim_res ? anim_res->clip(anim_name) : nullptr;
    if (!clip || !isContainsPose(dir)) {
        co_return;
    }
    // Puts the talker back where the previous clip found it before the position is recorded.
    // Otherwise a place in the middle of that clip would become the rest position.
    stopAnimation();
    restPosition_ = object().localPosition();
    const auto player = animation_ = object().add<platform::ClipPlayer>();
    player->addClip(clip, anim_name);
    player->play(anim_name);
    pose(dir)->showFaceBase(true);
    // A later call destroys this player, which also ends the wait.
    co_await until([&] { return !player || !player->isPlaying(); });
    // After a later call `animation_` holds that call's player, which must go on undisturbed.
    if (animation_ == player) {
        stopAnimation();
    }
}

void Talker::stopAnimation() {
    // Emptied at once, so that a second call finds no player and leaves the position alone.
    if (const auto player = std::exchange(animation_, nullptr)) {
        player->stop();
        player->destroy();
        object().setLocalPosition(restPosition_);
    }
}

} // namespace casebook
