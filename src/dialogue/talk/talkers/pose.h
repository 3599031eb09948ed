#pragma once

#include "dialogue/talk/talkers/anim_player.h"
#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {

/// One picture of a talker, for one side of the stage. The objects below it are known by their names: the frames
/// "Reye_NN", "Leye_NN" and "mouth_NN", a "face" that backs them during moves, and anchors named like the effects
/// ("Ef_star") that play there. It must be active in its scene; it hides itself once it has sorted them out.
class Pose final : public Component {
public:
    // From these screen widths on, the frames get the offsets of that layout.
    static constexpr float OFFSET_THRESHOLD_1920_1080 = 1627;
    static constexpr float OFFSET_THRESHOLD_1334_750 = 987;

    /// Survives the stage's clean-up.
    bool isResident = false;
    WindowArrowPoseParam WindowArrowParam;
    Vec2 PlatForm_1334_750_ScaleOffset{0.01f};
    Vec2 PlatForm_1334_750_ButtonOffset{0};
    Vec2 PlatForm_1920_1080_ScaleOffset{0.01f};
    Vec2 PlatForm_1920_1080_ButtonOffset{0};

    void describe(Fields& fields) override;

    void setActive(bool active);
    Vec3 getPosition() const { return object().position(); }
    /// A fade in takes a third of `duration`, a fade out half of it.
    Routine fade(float from, float to, float duration, bool wait);
    bool isEndAnimation() const;
    bool isEndPartsAnimation() const;
    void showFaceBase(bool show);

    void startAnimationEye(TalkParam::ePartsType type);
    void stopAnimationEye(TalkParam::ePartsType type);
    void suspendAnimationEye(TalkParam::ePartsType type, bool suspend);
    /// From `VOICE_INFINITY` on, it moves until it is stopped.
    void startAnimationMouth(int loop_cnt);
    void stopAnimationMouth() { mouth_.player.stop(); }
    void suspendAnimationMouth(bool suspend) { mouth_.player.suspend(suspend); }
    void resetAnimationMoutch() { mouth_.player.resetAnimation(mouth_.frames); }
    /// Leaves eyes and mouth as they are at this moment.
    void stopAnimationForce() { stopAllRoutines(); }

    /// Borrows the effect's object and plays it at the anchor of its name, if there is one. `loop_cnt` counts the
    /// particle lifetimes of an effect that has neither clips nor tweens.
    Routine playEffect(Handle<SceneObject> eff_res, int loop_cnt);
    /// Gives the object back.
    void stopEffect(const Handle<SceneObject>& eff_res);
    void stopAnyEffect() { stopEffect(playingEffect_); }
    bool isPlayEffect() const { return bool(playingEffect_); }
    /// Where the heart face sits, in the pose's own space.
    Vec3 getFigureEffNode() const;

    const PartFrames& getRightEyeObj() const { return eyeRight_.frames; }
    const PartFrames& getLeftEyeObj() const { return eyeLeft_.frames; }
    const PartFrames& getMouthObj() const { return mouth_.frames; }

    static void setObjectArray(PartFrames& array, PartFrames list) { array = std::move(list); }
    /// Inserts into two parallel lists that stay in the order of the numbers.
    static void sortWithObject(Handle<SceneObject> frame, int number, PartFrames& frames, std::vector<int>& numbers);

private:
    /// An eye or the mouth.
    struct Part {
        PartFrames frames;
        AnimPlayer player;
        Task routine;
    };

    Routine firstRun() override;
    void everyFrame() override;
    /// The effect is the stage's, and outlives the pose.
    void destroyed() override { stopAnyEffect(); }

    void setup();
    void sortOutParts();
    PartFrames collectFrames(std::string_view word) const;
    void fitToScreen(SceneObject& frame) const;
    void makeTimings();
    void play(Part& part, std::shared_ptr<AnimParam> param, int loop_cnt);
    std::array<Part*, 3> parts() { return {&eyeRight_, &eyeLeft_, &mouth_}; }
    std::vector<Part*> eyes(TalkParam::ePartsType type);

    Part eyeRight_;
    Part eyeLeft_;
    Part mouth_;
    Handle<SceneObject> faceBase;
    std::shared_ptr<AnimParam> eyeParam;
    std::shared_ptr<AnimParam> mouthParam;
    std::map<std::string, Vec3> EffectPosition;
    Handle<SceneObject> playingEffect_;
    /// Where the playing effect came from.
    Handle<SceneObject> EffResBase;
};

} // namespace casebook
