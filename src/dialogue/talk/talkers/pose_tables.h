#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

// The records that say where a talker stands and how it reacts.
namespace casebook {

/// How the balloon's tail points at a pose.
struct WindowArrowPoseParam {
    /// Takes the mirrored tail.
    bool bReverse = false;
    Vec2 Offset{0};

    void describe(Fields& fields);
};

/// Where a talker stands at one place of the stage, and where it comes from.
struct TalkerPositionSetting {
    TalkParam::eTalkPosition Positioning = TalkParam::eTalkPosition::RightFront;
    Vec2 ShowPosition{250, -70};
    Vec2 HidePosition{640, -70};

    void describe(Fields& fields);
};

struct TalkerPositionSettings {
    std::vector<TalkerPositionSetting> PosSettings;

    void describe(Fields& fields);
    /// The first entry for that place, or null.
    const TalkerPositionSetting* find(TalkParam::eTalkPosition pos) const;
};

/// A reaction: a pose and the effect pack that plays with it. `Invalid` leaves either out.
struct PosingTable {
    TalkParam::ePose Pose = TalkParam::ePose::Invalid;
    TalkParam::eEffectPackType EffectPackType = TalkParam::eEffectPackType::Invalid;

    void describe(Fields& fields);
};

/// The moments of a question at which the talkers react.
enum class ePoseTiming {
    ShowSelect,
    Decide,
    Correct,
    Incorrect,
    AttackCorrect,
    AttackIncorrectReflect,
    AttackIncorrectDamage,
    Num
};

struct QuetionPoseParam {
    PosingTable QuestionShowSelectPoseTable;
    PosingTable QuestionDecidePoseTable;
    PosingTable QuestionCorrectPoseTable;
    PosingTable QuestionIncorrectPoseTable;
    PosingTable QuestionAttackCorrectPoseTable;
    PosingTable QuestionAttackIncorrectReflectPoseTable;
    PosingTable QuestionAttackIncorrectDamagePoseTable;

    void describe(Fields& fields);
    void setupQuestionPose();
    /// Empty before the set-up.
    std::optional<PosingTable> getQuestionPose(ePoseTiming timing) const;

private:
    /// By `ePoseTiming`.
    std::vector<PosingTable> QuestionPoses;
};

/// The reactions to being hit by an answer arrow.
struct ArrowPoseParam {
    PosingTable ArrowDamageSmallTable;
    PosingTable ArrowDamageMiddleTable;
    PosingTable ArrowDamageLargeTable;
    PosingTable ArrowNoDamageTable;

    void describe(Fields& fields);
    void setupArrowPose();
    /// Empty before the set-up.
    std::optional<PosingTable> getArrowPose(TalkParam::eArrowDamageType type) const;

private:
    /// By `eArrowDamageType`.
    std::vector<PosingTable> arrowPoses;
};

} // namespace casebook
