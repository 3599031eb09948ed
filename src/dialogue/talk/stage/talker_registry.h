#pragma once

#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {

class Pose;
class Talker;

/// The talk stage's cast: the talkers that talker scenes have brought, by id.
class TalkerRegistry : public Component {
public:
    using Direction = TalkParam::ePoseDirection;

    /// Empty for an id that is not registered, or whose talker has gone with its scene.
    Handle<Talker> findTalker(int talker) const;
    /// False when the id is taken. The newcomer has then been relieved of its poses, and must go.
    bool addTalker(int talker, Handle<Talker> script);
    bool addTalkerPose(int talker, Direction pose, Handle<Pose> script);
    /// Whether the talker has that pose for the side of that place.
    bool isContainsTalker(int talker, TalkParam::ePose pose, TalkParam::eTalkPosition pos) const;
    /// No change for a talker that is not registered.
    PosingTable getQuestionPose(int talker, ePoseTiming timing) const;

    void addSetupTalkerCnt() { ++setupTalkerCnt; }
    void removeSetupTalkerCnt() { --setupTalkerCnt; }
    bool isSetupTalkerFinish() const { return setupTalkerCnt == 0; }
    void addSetupPoseCnt() { ++setupPoseCnt; }
    void removeSetupPoseCnt() { --setupPoseCnt; }
    bool isSetupPoseFinish() const { return setupPoseCnt == 0; }

    void addSetupTalkerScene(std::string scene_name) { setupTalkerScenes.push_back(std::move(scene_name)); }
    bool isLoadedTalkerScene(std::string_view scene_name) const;
    void removeTalkerScene(std::string_view scene_name);
    void removeTalkerSceneAll() { setupTalkerScenes.clear(); }

    void reserveRefresh() { bRefresh = true; }
    bool isReserveRefresh() const { return bRefresh; }
    /// If it was reserved, destroys the poses that are not resident and the talkers that this leaves without any.
    void refresh();

    // The rest is `Talker`'s, for a talker that must be registered and have the pose.
    void setActivePose(int talker, Direction dir, bool active);
    void startAnimationEye(int talker, Direction dir);
    void resetAnimationMoutch(int talker, Direction dir);
    void stopAnimationForce(int talker, Direction dir);
    Routine move(int talker, Direction dir, Vec3 from, Vec3 to, float duration);
    Routine moveWithWait(int talker, Direction dir, Vec3 from, Vec3 to, float duration);
    Routine fade(int talker, Direction dir, float from, float to, float duration);
    Routine fadeWithWait(int talker, Direction dir, float from, float to, float duration);

    // A talker or a pose that has gone is at rest, so that no wait for it lasts for ever.
    bool isEndAnimation(int talker, Direction dir) const;
    bool isEndAnimationOnlyParts(int talker, Direction dir) const;

protected:
    /// The talker, if it has that pose.
    Handle<Talker> talkerWith(int talker, Direction dir) const;
    /// After a clean-up or the load of a whole scene.
    void forgetWhatHasGone();
    /// Called when talkers may have gone.
    virtual void castChanged() = 0;

private:
    std::map<int, Handle<Talker>> talkerDir;
    std::vector<std::string> setupTalkerScenes;
    int setupPoseCnt = 0;
    int setupTalkerCnt = 0;
    bool bRefresh = false;
};

} // namespace casebook
